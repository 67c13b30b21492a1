// normals, spi, spei and indices: the climate products of many station files in one run.
#pragma once

#include "cli/arguments.h"
#include "cli/command_output.h"

namespace cli {

int runNormals(const Invocation& invocation, CommandOutput& output);
// spi and spei, by invocation.kind.
int runDroughtIndex(const Invocation& invocation, CommandOutput& output);
int runClimateIndices(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
