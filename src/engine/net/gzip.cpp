#include "engine/net/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

namespace belay::inline engine {
namespace {

// The largest window, with a gzip header in place of zlib's own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;

z_stream StreamOver(std::string_view bytes) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  return stream;
}

constexpr size_t kChunkBytes = 1 << 14;

template <class Step>
std::optional<std::string> Drain(z_stream& stream, size_t maximumBytes, Step step) {
  std::string output;
  // Room for the most it may hold, so that growing never copies it: untouched room takes no memory.
  if (maximumBytes != std::string::npos) output.reserve(maximumBytes + kChunkBytes);
  int result = Z_OK;
  while (result == Z_OK && output.size() <= maximumBytes) {
    char chunk[kChunkBytes];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = step();
    output.append(chunk, sizeof chunk - stream.avail_out);
  }
  if (result != Z_STREAM_END || output.size() > maximumBytes) return std::nullopt;
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
  auto packed = Drain(stream, std::string::npos, [&] { return deflate(&stream, Z_FINISH); });
  deflateEnd(&stream);
  return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t maximumBytes) {
  z_stream stream = StreamOver(bytes);
  inflateInit2(&stream, kGzipWindowBits);
  auto unpacked = Drain(stream, maximumBytes, [&] { return inflate(&stream, Z_NO_FLUSH); });
  inflateEnd(&stream);
  return unpacked;
}

}  // namespace belay::inline engine
