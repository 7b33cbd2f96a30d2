// The title screen's choice of language, which is kept between runs.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class Object;

Object& AddLanguageSelector(Object& bar);
// The code of the option picked last, in lower case.
std::string SelectedLanguage(const Object& selector);
// Choosing the current language again does nothing, and answers false.
bool ChooseLanguage(std::string_view code);

}  // namespace qv
