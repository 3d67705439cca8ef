#pragma once

#include <typeinfo>

#include "platform/core/ref.h"

namespace ombrevale {

void logMissingManager(const std::type_info& type);

/// The one instance of a manager that a step needs. Without one it logs an error, and the caller skips the step.
template <class Manager>
Ref<Manager> manager(Ref<Manager> instance = Manager::Instance) {
    if (!instance) logMissingManager(typeid(Manager));
    return instance;
}

}  // namespace ombrevale
