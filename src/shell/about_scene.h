// The scene "About": the version and the credits.
#pragma once

namespace qv {

class Object;

void BuildAboutScene(Object& root);

}  // namespace qv
