#pragma once
// Whether a file holds a text: the file is read in bounded chunks, each searched together with
// the end of the one before, so an occurrence across two chunks is found and no file is ever
// held whole. Only regular files are read; links are not followed, and a FIFO or device put in
// a file's place is recognised after opening without reading from it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "system/zkt_content_pattern.h"

namespace zkt {

enum class TZKTContentResult {
  Found,
  NotFound,    // also an empty file, and a search stopped on request
  NotRegular,  // a link, FIFO, device or socket: never read
  Unreadable,  // opening or reading failed
};

// Fills the span from the start and answers how many bytes it put there: 0 at the end, a
// negative count when reading failed.
using TZKTReadBytes = std::function<std::ptrdiff_t(std::span<uint8_t>)>;
// Asked before each chunk; true stops the search.
using TZKTStopQuery = std::function<bool()>;

constexpr size_t kContentChunk = 256 * 1024;

TZKTContentResult SearchChunks(const TZKTContentPattern& pattern, const TZKTReadBytes& read,
                               size_t chunkSize = kContentChunk, const TZKTStopQuery& stop = {});

TZKTContentResult SearchFile(const std::string& path, const TZKTContentPattern& pattern,
                             const TZKTStopQuery& stop = {});

}  // namespace zkt
