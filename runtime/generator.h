// The generator of a problem's test data: a random source fixed forever, the
// draws that a jury writes by hand, the program's typed arguments and a
// writer of its test on standard output. A generator is a program of no
// judge's protocol; it includes this header alone, links
// checker_runtime::generator (pkg-config checker-runtime-generator), and
// starts with
//
//     Random random(argc, argv);
//
// The parts, by job:
//   runtime/generator/random.h     the source, its promise that no later
//                                  version changes an existing draw, and
//                                  every draw (numbers, texts, structures)
//   runtime/generator/values.h     what the draws give: FixedReal, Edge,
//                                  Point, TreeShape, GraphRules
//   runtime/generator/refusal.h    a request that cannot be met, and
//                                  generator_failed
//   runtime/generator/arguments.h  argument<T>(), argument_text(),
//                                  argument_count()
//   runtime/generator/writer.h     write(), write_line(), write_items(),
//                                  write_lines(), write_fixed()
//
// The reference, with examples, is docs/generators.md in the source.
#pragma once

#include "runtime/generator/arguments.h"
#include "runtime/generator/random.h"
#include "runtime/generator/refusal.h"
#include "runtime/generator/values.h"
#include "runtime/generator/writer.h"
