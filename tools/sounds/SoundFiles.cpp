/*
 * Writes a finished track to disk, either as a 16-bit mono WAV file or as an MP3 file. Both
 * writers build the complete file in memory and pass it to `writeFile`, so an encoding error
 * leaves nothing on disk.
 */
#include "SoundFiles.h"

#include <lame/lame.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace sounds {
namespace {

using Bytes = std::vector<unsigned char>;

void writeFile(const Bytes& bytes, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors that buffering would hide until the destructor, which cannot
    // report them. A failed opening shows up here as well, since the stream then stays in its
    // failed state.
    if (!file.flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

void writeMonoWav(const Track& track, const std::filesystem::path& path) {
    Bytes bytes;
    const auto text = [&](std::string_view tag) {
        for (const char letter : tag) bytes.push_back(static_cast<unsigned char>(letter));
    };
    const auto number = [&](long value, int size) {
        // Lowest byte first, as WAV requires: 16 in four bytes becomes 16, 0, 0, 0.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    const auto dataSize = static_cast<long>(2 * track.frames.size());
    text("RIFF");
    // The size leaves out the first 8 bytes of the file. The 36 are 4 for `WAVE`, 24 for the
    // format block with its header, and 8 for the header of the data.
    number(36 + dataSize, 4);
    text("WAVEfmt ");
    number(16, 4);               // size of the format block
    number(1, 2);                // plain samples
    number(1, 2);                // channels
    number(SAMPLE_RATE, 4);      // frames a second
    number(2L * SAMPLE_RATE, 4); // bytes a second
    number(2, 2);                // bytes a frame
    number(16, 2);               // bits a sample
    text("data");
    number(dataSize, 4);
    // Takes the left side alone. Samples have to lie between -1 and 1, which become -32767 and
    // 32767; only the low two bytes are stored.
    for (const Frame& frame : track.frames) number(std::lround(frame.left * 32767), 2);
    writeFile(bytes, path);
}

void writeMp3(const Track& track, const std::filesystem::path& path) {
    // LAME answers with a negative number on failure, and otherwise, for the encoding calls, with
    // the count of bytes written.
    const auto check = [&](int result) {
        if (result < 0) throw std::runtime_error(path.string() + ": cannot be encoded");
        return result;
    };
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_quality(encoder.get(), 2);
    check(lame_init_params(encoder.get()));

    const auto count = static_cast<int>(track.frames.size());
    // More than the worst case that LAME names, 1.25 bytes a sample plus 7200, and enough for the
    // flush too.
    const int room = 2 * count + 16384;
    Bytes bytes(static_cast<std::size_t>(room));
    // `count` is in frames, not single floats. The track must not be empty, as `front` needs a
    // frame.
    int size = check(lame_encode_buffer_interleaved_ieee_float(encoder.get(), &track.frames.front().left, count,
                                                               bytes.data(), room));
    size += check(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    bytes.resize(static_cast<std::size_t>(size));
    // Writes the final tag over the frame that LAME reserved at the start. It holds totals that
    // are known only after the flush, and needs the encoder still open.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    writeFile(bytes, path);
}

} // namespace sounds
