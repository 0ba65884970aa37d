#pragma once
// The toolkit's start-up leaves the upper halves of the processor's AVX registers in use, and every
// thread started afterwards inherits that. Code built for plain SSE, as the system's SQLite is, then
// pays a state-transition penalty on its vector instructions: a report's grouping query ran a third
// slower in the program than in the sqlite3 shell. Clearing the upper halves costs one instruction:
// the program does it once the toolkit has started, and before every SQLite step.

namespace sql {

// Clears the upper halves of the AVX registers of the calling thread; nothing on a processor without AVX.
void clearUpperVectorState();

} // namespace sql
