/*
 * Plays a movie out of an AudioBlob through FFmpeg, paced by the caller's clock. DrawPictureAt
 * asks for pictures; when the decoder runs dry, packets are read from the file, picture packets
 * waiting in a queue and sound being decoded at once into a SoundQueue. The source from TakeSound
 * empties that queue and shares its ownership, so it can outlive the reader. Only the SoundQueue
 * has a lock; the rest of State must be used by one thread at a time. One picture is decoded
 * ahead, which tells whether another is still to come.
 */
#include "platform/movie/MovieReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

namespace plat {

namespace {

constexpr int kIoBuffer = 32768;
// Sound decoded this far ahead of the pictures keeps the mixer fed.
constexpr uint32_t kSoundAheadMs = 500;
// A file whose packets all come first for one stream is read no further
// ahead than this for the other.
constexpr size_t kMaxQueuedPackets = 2000;
// Decoded sound is dropped while more than this is waiting: at 44100 frames a second, more than
// 2,646,000 frames.
constexpr size_t kMaxQueuedSeconds = 60;
// Broken packets are skipped; this many in a row end the movie.
constexpr int kMaxErrors = 64;
// Without anyone to hear it, the sound is not waited for beyond this.
constexpr uint32_t kSoundGraceMs = 3000;
constexpr uint32_t kDefaultFrameMs = 33;

std::string Describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The decoded sound between the reader, which adds to it, and the mixer's
// thread, which takes from it.
struct SoundQueue {
    std::mutex lock;
    std::deque<int16_t> samples; // stereo frames, interleaved
    bool ended = false;
};

class MovieSound final : public AudioSource {
public:
    MovieSound(std::shared_ptr<SoundQueue> queue, int rate) : m_queue(std::move(queue)), m_rate(rate) {}
    int Rate() const override { return m_rate; }
    // With 300 frames queued and 512 asked for, 212 frames of silence follow and 512 is returned;
    // once the sound has ended the same read returns 300. Sound decoded later is not skipped to
    // make up for the silence.
    size_t Read(int16_t* out, size_t frames) override
    {
        std::lock_guard<std::mutex> hold(m_queue->lock);
        m_begun = true;
        const size_t have = std::min(frames, m_queue->samples.size() / 2);
        std::copy_n(m_queue->samples.begin(), have * 2, out);
        m_queue->samples.erase(m_queue->samples.begin(), m_queue->samples.begin() + std::ptrdiff_t(have * 2));
        if (have == frames || m_queue->ended)
            return have;
        // Not decoded yet: silence keeps the voice going.
        std::fill(out + have * 2, out + frames * 2, int16_t(0));
        return frames;
    }
    // Only from where it stands before the first read: the sound is heard
    // once.
    bool Rewind() override { return !m_begun; }

private:
    std::shared_ptr<SoundQueue> m_queue;
    int m_rate;
    bool m_begun = false;
};

int ReadBytes(void* opaque, uint8_t* buf, int size);
int64_t SeekBytes(void* opaque, int64_t offset, int whence);

} // namespace

struct MovieReader::State {
    std::shared_ptr<AudioBlob> bytes;
    size_t pos = 0;
    int rate = 44100;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;
    AVFrame* next = nullptr;  // the next picture, not yet due
    AVFrame* shown = nullptr; // the picture drawn last
    int videoIndex = -1;
    int audioIndex = -1;
    double videoBase = 0; // seconds a tick of the picture stream
    // The first timestamp met, subtracted from later ones so that the movie starts at 0.
    int64_t firstPts = AV_NOPTS_VALUE;
    int64_t count = 0; // pictures decoded
    uint32_t frameMs = kDefaultFrameMs;
    std::deque<AVPacket*> queued; // picture packets not yet sent
    bool demuxEnded = false;
    bool videoFlushed = false;
    bool videoEnded = false;
    bool haveNext = false;
    uint32_t nextMs = 0;
    uint32_t lastMs = 0;
    uint32_t clockMs = 0;
    int errors = 0;
    std::string error;
    std::shared_ptr<SoundQueue> sound;
    bool soundTaken = false;

    // Ends the sound first, as a MovieSound may still hold the queue and would otherwise go on
    // giving silence. The FFmpeg free calls accept null, so a State half built by a failed Open is
    // released the same way.
    ~State()
    {
        if (sound) {
            std::lock_guard<std::mutex> hold(sound->lock);
            sound->ended = true;
        }
        for (AVPacket* p : queued)
            av_packet_free(&p);
        av_frame_free(&decoded);
        av_frame_free(&next);
        av_frame_free(&shown);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        swr_free(&resampler);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
        // Open made this context itself, so closing the input leaves it alone. The buffer is freed
        // through io because libavformat may have replaced the one first allocated.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Ends the pictures for good: videoEnded stops the loop in DecodeNextPicture. Only the first
    // reason is kept.
    void Fail(const std::string& why)
    {
        if (error.empty())
            error = why;
        videoEnded = true;
        haveNext = false;
        EndSound();
    }

    void EndSound()
    {
        if (!sound)
            return;
        std::lock_guard<std::mutex> hold(sound->lock);
        sound->ended = true;
    }

    size_t QueuedSoundFrames()
    {
        if (!sound)
            return 0;
        std::lock_guard<std::mutex> hold(sound->lock);
        return sound->samples.size() / 2;
    }

    // Resamples one decoded frame to interleaved 16-bit stereo. The size from swr_get_out_samples
    // is an upper bound, so only the frames really written are kept, two samples each. The
    // conversion runs before the lock is taken, which keeps the mixer's wait short.
    void AddSound(AVFrame* f)
    {
        const int out = swr_get_out_samples(resampler, f->nb_samples);
        if (out <= 0)
            return;
        std::vector<int16_t> buffer(size_t(out) * 2);
        uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(buffer.data())};
        const int got = swr_convert(resampler, planes, out, const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
        if (got <= 0)
            return;
        std::lock_guard<std::mutex> hold(sound->lock);
        if (sound->samples.size() / 2 > kMaxQueuedSeconds * size_t(rate))
            return;
        sound->samples.insert(sound->samples.end(), buffer.begin(), buffer.begin() + got * 2);
    }

    // Sends one packet and takes out the frames it yields; a null packet drains the decoder at the
    // end of the file. A packet the decoder refuses is passed over without counting as an error.
    void DecodeSound(const AVPacket* p)
    {
        if (!audio || avcodec_send_packet(audio, p) < 0)
            return;
        while (avcodec_receive_frame(audio, decoded) == 0) {
            AddSound(decoded);
            av_frame_unref(decoded);
        }
    }

    // One packet from the file: pictures queued, sound decoded.
    void ReadPacket()
    {
        const int r = av_read_frame(format, packet);
        if (r < 0) {
            demuxEnded = true;
            DecodeSound(nullptr);
            EndSound();
            return;
        }
        if (packet->stream_index == videoIndex) {
            // The clone holds its own reference to the data, which av_packet_unref below would
            // otherwise release.
            queued.push_back(av_packet_clone(packet));
        } else if (packet->stream_index == audioIndex) {
            DecodeSound(packet);
        }
        av_packet_unref(packet);
    }

    // With a tick of 1/90000 second, a first stamp of 9000 and a stamp of 12003, the 3003 ticks
    // between give 33 ms. Without a stamp the picture's number counts: the third, count 2, is due
    // at 66 with 33 ms each. A time before the first stamp, or of 4e9 ms and more, becomes 0, so
    // that picture is due at once.
    uint32_t TimeOf(const AVFrame* f)
    {
        const int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || videoBase <= 0)
            return uint32_t(count * frameMs);
        if (firstPts == AV_NOPTS_VALUE)
            firstPts = pts;
        const double ms = double(pts - firstPts) * videoBase * 1000.0;
        return ms > 0 && ms < 4e9 ? uint32_t(ms) : 0;
    }

    // The next picture into `next`; false at the end.
    bool DecodeNextPicture()
    {
        // Each turn asks the decoder for a picture first. Only when it answers EAGAIN is it fed:
        // from the queue, then from the file, and last with the null packet that makes it give up
        // the pictures it still holds. If it wants input even after that, the pictures are over.
        while (!videoEnded) {
            const int r = avcodec_receive_frame(video, next);
            if (r == 0) {
                if (next->width <= 0 || next->height <= 0 || next->width > kMaxSide || next->height > kMaxSide ||
                    next->format < 0) {
                    av_frame_unref(next);
                    // A good picture sets errors back to 0, so 64 faults in a row are passed over
                    // and the 65th ends the movie.
                    if (++errors > kMaxErrors)
                        Fail("too many damaged pictures");
                    continue;
                }
                nextMs = TimeOf(next);
                ++count;
                errors = 0;
                return true;
            }
            if (r == AVERROR_EOF) {
                videoEnded = true;
                break;
            }
            if (r != AVERROR(EAGAIN)) {
                if (++errors > kMaxErrors)
                    Fail("the pictures are damaged: " + Describe(r));
                continue;
            }
            if (!queued.empty()) {
                AVPacket* p = queued.front();
                queued.pop_front();
                const int s = avcodec_send_packet(video, p);
                av_packet_free(&p);
                if (s < 0 && s != AVERROR(EAGAIN) && ++errors > kMaxErrors)
                    Fail("the pictures are damaged: " + Describe(s));
            } else if (demuxEnded) {
                if (videoFlushed) {
                    videoEnded = true;
                    break;
                }
                videoFlushed = true;
                avcodec_send_packet(video, nullptr);
            } else {
                ReadPacket();
            }
        }
        return false;
    }

    // Reads on until half a second of sound waits, 22050 frames at 44100. Picture packets met on
    // the way are queued, and their limit stops the reading where the sound lies far behind.
    // Before TakeSound nothing is read ahead, as nobody would empty the queue.
    void ReadSoundAhead(uint32_t ms)
    {
        if (!sound || !soundTaken)
            return;
        const size_t wanted = size_t(kSoundAheadMs) * size_t(rate) / 1000;
        while (!demuxEnded && queued.size() < kMaxQueuedPackets && QueuedSoundFrames() < wanted)
            ReadPacket();
    }

    // Scales the shown picture straight into the target's rows; any format but 565 is written as
    // 555. The cached context is rebuilt when a size or format changes.
    bool Draw(PixelSurface& target)
    {
        if (!shown || target.IsLost())
            return false;
        const bool is565 = target.Format() == Format565();
        const AVPixelFormat to = is565 ? AV_PIX_FMT_RGB565LE : AV_PIX_FMT_RGB555LE;
        scaler = sws_getCachedContext(scaler, shown->width, shown->height, AVPixelFormat(shown->format),
                                      target.Width(), target.Height(), to, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return false;
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(target.Row(0)), nullptr, nullptr, nullptr};
        int strides[4] = {target.Pitch(), 0, 0, 0};
        return sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, planes, strides) > 0;
    }
};

namespace {

int ReadBytes(void* opaque, uint8_t* buf, int size)
{
    auto* s = static_cast<MovieReader::State*>(opaque);
    const size_t total = s->bytes->Size();
    if (s->pos >= total)
        return AVERROR_EOF;
    // A file cut short while it plays reads fewer bytes: the movie ends there.
    const size_t n = s->bytes->ReadAt(s->pos, buf, std::min(size_t(size), total - s->pos));
    if (n == 0)
        return AVERROR_EOF;
    s->pos += n;
    return int(n);
}

// Only moves the position; AVSEEK_SIZE asks for the length and moves nothing. A position equal to
// the length is allowed, and the next read then reports the end.
int64_t SeekBytes(void* opaque, int64_t offset, int whence)
{
    auto* s = static_cast<MovieReader::State*>(opaque);
    const int64_t total = int64_t(s->bytes->Size());
    int64_t to;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return total;
    case SEEK_SET: to = offset; break;
    case SEEK_CUR: to = int64_t(s->pos) + offset; break;
    case SEEK_END: to = total + offset; break;
    default: return -1;
    }
    if (to < 0 || to > total)
        return -1;
    s->pos = size_t(to);
    return to;
}

// Null when there is no decoder or it does not open, since avcodec_free_context also sets c to
// null. The caller owns the result.
AVCodecContext* OpenDecoder(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    if (!c)
        return nullptr;
    c->thread_count = 1;
    if (avcodec_parameters_to_context(c, stream->codecpar) < 0 || avcodec_open2(c, codec, nullptr) < 0)
        avcodec_free_context(&c);
    return c;
}

} // namespace

MovieReader::MovieReader(std::unique_ptr<State> state) : m_state(std::move(state)) {}

MovieReader::~MovieReader() = default;

std::unique_ptr<MovieReader> MovieReader::OpenFile(const char* path, int rate, std::string* error)
{
    std::string why;
    std::shared_ptr<AudioBlob> bytes = AudioBlob::OpenFile(path, &why);
    if (!bytes) {
        if (error)
            *error = "the file cannot be read: " + why;
        return nullptr;
    }
    return Open(std::move(bytes), rate, error);
}

std::unique_ptr<MovieReader> MovieReader::Open(std::shared_ptr<AudioBlob> bytes, int rate, std::string* error)
{
    av_log_set_level(AV_LOG_QUIET);
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!bytes || !bytes->Size())
        return fail("the file is empty");
    auto s = std::make_unique<State>();
    s->bytes = std::move(bytes);
    s->rate = rate > 0 ? rate : 44100;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBuffer));
    // The State is the callbacks' argument, so it must keep its address; moving the unique_ptr
    // into the reader does not change it.
    s->io = buffer ? avio_alloc_context(buffer, kIoBuffer, 0, s.get(), &ReadBytes, nullptr, &SeekBytes) : nullptr;
    s->format = avformat_alloc_context();
    if (!s->io || !s->format) {
        if (!s->io)
            av_free(buffer);
        return fail("out of memory");
    }
    s->format->pb = s->io;
    s->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // A failed open frees the format context and sets the pointer to null, so ~State has nothing
    // left to close.
    if (int r = avformat_open_input(&s->format, nullptr, nullptr, nullptr); r < 0)
        return fail("not a movie of a known kind: " + Describe(r));
    if (int r = avformat_find_stream_info(s->format, nullptr); r < 0)
        return fail("the movie's streams cannot be read: " + Describe(r));
    s->videoIndex = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s->videoIndex < 0)
        return fail("the movie has no pictures");
    const AVStream* vs = s->format->streams[s->videoIndex];
    if (vs->codecpar->width <= 0 || vs->codecpar->height <= 0 || vs->codecpar->width > kMaxSide ||
        vs->codecpar->height > kMaxSide)
        return fail("the movie's pictures have no usable size");
    s->video = OpenDecoder(vs);
    if (!s->video)
        return fail("the movie's pictures are of a kind that cannot be decoded");
    s->videoBase = av_q2d(vs->time_base);
    const AVRational fps = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
    // 25 pictures a second give 40 ms; 30000/1001 gives 33.37, cut to 33. A rate outside 1 to 1000
    // ms a picture leaves the default.
    if (fps.num > 0 && fps.den > 0) {
        const double ms = 1000.0 * fps.den / fps.num;
        if (ms >= 1 && ms <= 1000)
            s->frameMs = uint32_t(ms);
    }
    s->audioIndex = av_find_best_stream(s->format, AVMEDIA_TYPE_AUDIO, -1, s->videoIndex, nullptr, 0);
    if (s->audioIndex >= 0) {
        const AVStream* as = s->format->streams[s->audioIndex];
        s->audio = OpenDecoder(as);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        // A stream that states only its number of channels gets the usual layout for it, 2
        // becoming stereo.
        if (s->audio && s->audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && s->audio->ch_layout.nb_channels > 0)
            av_channel_layout_default(&s->audio->ch_layout, s->audio->ch_layout.nb_channels);
        if (s->audio && s->audio->sample_rate > 0 && s->audio->ch_layout.nb_channels > 0 &&
            swr_alloc_set_opts2(&s->resampler, &stereo, AV_SAMPLE_FMT_S16, s->rate, &s->audio->ch_layout,
                                s->audio->sample_fmt, s->audio->sample_rate, 0, nullptr) == 0 &&
            swr_init(s->resampler) == 0) {
            s->sound = std::make_shared<SoundQueue>();
        } else {
            // Sound that cannot be decoded or resampled does not refuse the movie: it plays
            // silent, and the index of -1 makes ReadPacket drop those packets.
            avcodec_free_context(&s->audio);
            swr_free(&s->resampler);
            s->audioIndex = -1;
        }
    }
    s->packet = av_packet_alloc();
    s->decoded = av_frame_alloc();
    s->next = av_frame_alloc();
    s->shown = av_frame_alloc();
    if (!s->packet || !s->decoded || !s->next || !s->shown)
        return fail("out of memory");
    // A movie of which not one picture decodes is refused at once.
    s->haveNext = s->DecodeNextPicture();
    if (!s->haveNext)
        return fail(s->error.empty() ? "not one picture of the movie can be decoded" : s->error);
    return std::unique_ptr<MovieReader>(new MovieReader(std::move(s)));
}

int MovieReader::Width() const { return m_state->video->width; }

int MovieReader::Height() const { return m_state->video->height; }

bool MovieReader::HasSound() const { return m_state->sound != nullptr; }

// Takes every picture due by ms but draws only the last, so a late caller skips some: at 100, with
// pictures at 0, 33, 66, 99 and 133, the one at 99 is drawn. A call in which no new picture falls
// due draws nothing, and a smaller ms than before does not go back.
bool MovieReader::DrawPictureAt(uint32_t ms, PixelSurface& target)
{
    State& s = *m_state;
    s.clockMs = std::max(s.clockMs, ms);
    bool due = false;
    while (s.haveNext && s.nextMs <= ms) {
        // av_frame_move_ref overwrites its destination without freeing it, so the old picture is
        // released first.
        av_frame_unref(s.shown);
        av_frame_move_ref(s.shown, s.next);
        s.lastMs = s.nextMs;
        due = true;
        s.haveNext = s.DecodeNextPicture();
    }
    s.ReadSoundAhead(ms);
    return due && s.Draw(target);
}

// With the last picture at 990 and 33 ms each, the pictures end at 1023. Sound that was taken may
// go on until its queue is empty, but not past 4023, as a mixer that stops reading would hold the
// movie open.
bool MovieReader::IsFinished() const
{
    const State& s = *m_state;
    if (!s.error.empty())
        return true;
    if (s.haveNext || !s.videoEnded || s.clockMs < s.lastMs + s.frameMs)
        return false;
    if (!s.sound || !s.soundTaken || s.clockMs >= s.lastMs + s.frameMs + kSoundGraceMs)
        return true;
    std::lock_guard<std::mutex> hold(s.sound->lock);
    return s.sound->ended && s.sound->samples.empty();
}

// Taking the sound also switches on ReadSoundAhead. Sound decoded since Open is already queued, so
// the source starts at the movie's beginning.
std::unique_ptr<AudioSource> MovieReader::TakeSound()
{
    if (!m_state->sound || m_state->soundTaken)
        return nullptr;
    m_state->soundTaken = true;
    return std::make_unique<MovieSound>(m_state->sound, m_state->rate);
}

const std::string& MovieReader::GetError() const { return m_state->error; }

} // namespace plat
