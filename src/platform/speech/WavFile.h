// 16-bit mono PCM as the bytes of a RIFF WAVE file, for listening to what
// the engine layer renders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelto {

std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace zelto
