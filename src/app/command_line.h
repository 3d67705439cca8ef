#pragma once

namespace ombrevale {

/// Reads the options, runs the game or the command they name, and answers the exit status.
int runCommandLine(int argc, const char* const* argv);

}  // namespace ombrevale
