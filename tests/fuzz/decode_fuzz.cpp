// customDecode takes whatever the backend (or anyone on the way) sends; it must never crash, and
// whatever it accepts must survive a second scrambling unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "repositories/DataEncodeRepository.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const DataEncodeRepository encoder;
  const auto decoded = encoder.customDecode(value);
  const auto text = encoder.customDecodeText(value);
  if (decoded && !text) std::abort();  // a value without its text
  if (decoded) {
    const auto again = encoder.customDecode(encoder.customEncode(QString::fromUtf8(*text)));
    if (!again || *again != *decoded) std::abort();
  }
  return 0;
}
