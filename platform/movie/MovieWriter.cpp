/*
 * Encodes painted pictures and ready-made sound into an MPEG program stream through FFmpeg.
 * EncodeMovie sets up the encoders and their streams, writes the header, then feeds pictures and
 * sound in the order of their times through Encode, which writes out whatever packets come back.
 * At the end the encoders are drained before the trailer is written. Output and Encoder release
 * the FFmpeg objects in their destructors, so an early return needs no cleanup of its own.
 */
#include "platform/movie/MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr int kSoundBitRate = 192000;
// The longest distance from one full picture to the next: about half a second at 25 pictures a
// second.
constexpr int kGop = 12;

struct Encoder {
    AVCodecContext* codec = nullptr;
    // Belongs to the format context, which frees it.
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&codec); }
};

struct Output {
    AVFormatContext* format = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    bool opened = false;
    ~Output()
    {
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&sound);
        sws_freeContext(scaler);
        if (format && opened)
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

// The global header flag counts only if it is set before avcodec_open2, and the stream's
// parameters are copied after it, when the encoder has filled in its own. The streams must exist
// before the header is written.
bool Open(Output& out, Encoder& e, const AVCodec* codec, std::string* why)
{
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER)
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e.codec, codec, nullptr) < 0) {
        *why = std::string("the encoder ") + codec->name + " does not open";
        return false;
    }
    e.stream = avformat_new_stream(out.format, nullptr);
    if (!e.stream || avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0) {
        *why = "no stream";
        return false;
    }
    e.stream->time_base = e.codec->time_base;
    return true;
}

// One frame (null: the end) through the encoder into the file.
bool Encode(Output& out, Encoder& e, const AVFrame* frame)
{
    if (avcodec_send_frame(e.codec, frame) < 0)
        return false;
    // One frame may give no packet or several, so the encoder is emptied each time: EAGAIN means
    // it wants another frame, AVERROR_EOF that the null frame has drained it. After the null frame
    // it takes no more.
    for (;;) {
        const int r = avcodec_receive_packet(e.codec, out.packet);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0)
            return false;
        // The muxer may choose its own time base when the header is written. With 1/90000, picture
        // 1 at 25 a second becomes 3600.
        av_packet_rescale_ts(out.packet, e.codec->time_base, e.stream->time_base);
        out.packet->stream_index = e.stream->index;
        if (av_interleaved_write_frame(out.format, out.packet) < 0)
            return false;
    }
}

} // namespace

bool EncodeMovie(const std::string& path, const MovieFormat& settings,
                 const std::function<void(int frame, uint8_t* rgb)>& paint, const std::vector<int16_t>& sound,
                 std::string* error)
{
    std::string why;
    auto fail = [&](const std::string& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // YUV420P keeps one colour sample for each 2 × 2 pixels, hence the even sides.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2 || settings.frames <= 0 ||
        settings.framesPerSecond <= 0)
        return fail("the movie's size or length is not usable");
    av_log_set_level(AV_LOG_QUIET);
    Output out;
    if (avformat_alloc_output_context2(&out.format, nullptr, "mpeg", path.c_str()) < 0 || !out.format)
        return fail("no MPEG program stream muxer");

    Encoder video, audio;
    const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
    video.codec = vc ? avcodec_alloc_context3(vc) : nullptr;
    if (!video.codec)
        return fail("no MPEG-1 video encoder");
    video.codec->width = settings.width;
    video.codec->height = settings.height;
    video.codec->time_base = AVRational{1, settings.framesPerSecond};
    video.codec->framerate = AVRational{settings.framesPerSecond, 1};
    video.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    video.codec->bit_rate = settings.bitRate;
    video.codec->gop_size = kGop;
    // Without B-pictures the packets leave in the order of display.
    video.codec->max_b_frames = 0;
    video.codec->thread_count = 1;
    if (!Open(out, video, vc, &why))
        return fail(why);

    const bool withSound = !sound.empty();
    if (withSound) {
        const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_MP2);
        audio.codec = ac ? avcodec_alloc_context3(ac) : nullptr;
        if (!audio.codec)
            return fail("no MPEG-1 layer II encoder");
        audio.codec->sample_rate = settings.soundRate;
        audio.codec->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&audio.codec->ch_layout, 2);
        audio.codec->bit_rate = kSoundBitRate;
        audio.codec->time_base = AVRational{1, settings.soundRate};
        if (!Open(out, audio, ac, &why))
            return fail(why);
    }

    // Opened only after the encoders, so a missing encoder leaves the file at path untouched.
    if (avio_open(&out.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return fail("cannot write " + path);
    out.opened = true;
    if (avformat_write_header(out.format, nullptr) < 0)
        return fail("cannot write the movie's header");

    out.packet = av_packet_alloc();
    out.picture = av_frame_alloc();
    out.scaler = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGB24, settings.width, settings.height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!out.packet || !out.picture || !out.scaler)
        return fail("out of memory");
    out.picture->format = AV_PIX_FMT_YUV420P;
    out.picture->width = settings.width;
    out.picture->height = settings.height;
    if (av_frame_get_buffer(out.picture, 0) < 0)
        return fail("out of memory");
    if (withSound) {
        out.sound = av_frame_alloc();
        if (!out.sound)
            return fail("out of memory");
        out.sound->format = AV_SAMPLE_FMT_S16;
        // Known only once the encoder is open: the sample frames it takes at a time, 1152 for
        // layer II.
        out.sound->nb_samples = audio.codec->frame_size;
        out.sound->sample_rate = settings.soundRate;
        av_channel_layout_copy(&out.sound->ch_layout, &audio.codec->ch_layout);
        if (av_frame_get_buffer(out.sound, 0) < 0)
            return fail("out of memory");
    }

    // Rows without padding, reused for each picture: bytes that paint leaves alone keep their
    // previous values.
    std::vector<uint8_t> rgb(size_t(settings.width) * size_t(settings.height) * 3);
    const size_t soundFrames = sound.size() / 2;
    int nextPicture = 0;
    size_t nextSample = 0;
    // Pictures and sound in the order of their times.
    while (nextPicture < settings.frames || (withSound && nextSample < soundFrames)) {
        // Compares nextPicture / framesPerSecond with nextSample / soundRate, multiplied out to
        // stay in whole numbers. At 25 pictures and 44100 samples a second, picture 1 waits while
        // nextSample is 1152 (44100 > 28800) and goes once it is 2304 (44100 <= 57600). A tie goes
        // to the picture; when one side has run out, the other goes on alone.
        const bool pictureFirst =
            !withSound || nextSample >= soundFrames ||
            (nextPicture < settings.frames &&
             int64_t(nextPicture) * settings.soundRate <= int64_t(nextSample) * settings.framesPerSecond);
        if (pictureFirst) {
            paint(nextPicture, rgb.data());
            // The encoder may still hold the previous picture's buffer; the frame then gets a new
            // one instead of changing pixels in use.
            if (av_frame_make_writable(out.picture) < 0)
                return fail("out of memory");
            const uint8_t* in[1] = {rgb.data()};
            const int stride[1] = {settings.width * 3};
            sws_scale(out.scaler, in, stride, 0, settings.height, out.picture->data, out.picture->linesize);
            out.picture->pts = nextPicture++;
            if (!Encode(out, video, out.picture))
                return fail("cannot encode a picture");
        } else {
            if (av_frame_make_writable(out.sound) < 0)
                return fail("out of memory");
            // The encoder gets full frames, so the last one is filled up with silence: with 1000
            // left of 1152, 152 are zeroed. Each is two 16-bit samples, 4 bytes.
            const size_t n = std::min(size_t(out.sound->nb_samples), soundFrames - nextSample);
            auto* samples = reinterpret_cast<int16_t*>(out.sound->data[0]);
            std::memcpy(samples, sound.data() + nextSample * 2, n * 4);
            std::fill(samples + n * 2, samples + size_t(out.sound->nb_samples) * 2, int16_t(0));
            out.sound->pts = int64_t(nextSample);
            nextSample += size_t(out.sound->nb_samples);
            if (!Encode(out, audio, out.sound))
                return fail("cannot encode the sound");
        }
    }
    if (!Encode(out, video, nullptr) || (withSound && !Encode(out, audio, nullptr)))
        return fail("cannot finish the encoding");
    if (av_write_trailer(out.format) < 0)
        return fail("cannot finish " + path);
    return true;
}

} // namespace plat
