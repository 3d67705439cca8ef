#pragma once

#include "content/catalogues/time_of_day.h"

/// The colours between which day and night fade.
namespace ombrevale::VisualStore {

/// Plain white daylight, with an error, when the table has no such entry.
TimeOfDay getTimeOfDay(EnvType env, TimeName time);

}  // namespace ombrevale::VisualStore
