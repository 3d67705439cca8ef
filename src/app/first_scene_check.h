#pragma once

namespace ombrevale {

/// Checks that the first scene holds what play needs and no reference can demand: a main camera that outlasts the
/// scene, and each manager. Each thing missing is logged as a fault that names the scene's file.
void checkFirstScene();

}  // namespace ombrevale
