#pragma once

#include <exception>
#include <string_view>

namespace ombrevale {
class Object;
}

/// Log lines about a scene object: each ends in the object's path, so that one monster can be told from the next.
namespace ombrevale::Debug {

void LogError(std::string_view message, const Object& context);
void LogWarning(std::string_view message, const Object& context);
void LogInfo(std::string_view message, const Object& context);
/// Leaves the path out.
void Log(std::string_view message, const Object& context);
/// Counts as a fault, like every exception that the engine catches.
void LogException(const std::exception& failure);

}  // namespace ombrevale::Debug
