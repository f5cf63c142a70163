#pragma once

namespace ProcessMemory {

// Tools can print gigabytes of log. Each pipe read becomes a block of text of about a megabyte
// that a pipe thread builds and the GUI thread frees a moment later. With the C library's
// default tuning every such free hands the pages back to the kernel and the next read faults
// them in again, which costs more than decoding the text. This keeps freed blocks in the
// process for reuse, within a bound. Call once, first thing in main.
void keepFreedBlocksForReuse();

} // namespace ProcessMemory
