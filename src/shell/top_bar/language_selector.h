// The title screen's choice of language, which is kept between runs.
#pragma once

#include <string_view>

namespace qv {

class Object;

Object& AddLanguageSelector(Object& bar);
// Choosing the current language again does nothing.
void ChooseLanguage(std::string_view code);

}  // namespace qv
