#pragma once
// Shader-property ids: a name such as "_BaseColor" maps to one int for the whole run, so code can
// look a property up once and pass the number around.
#include <string>

namespace Engine::Shader {

// The id of a property name; the same name always gives the same id.
int PropertyToID(const std::string& name);
// The name an id stands for; empty for a number no name was given.
const std::string& PropertyName(int id);

} // namespace Engine::Shader
