/*
 * Recognises the game's disc by its track layout and volume name, and streams its audio tracks.
 * OpenTrack makes a source whose own thread reads sectors ahead into a ring, while the consumer
 * empties the ring through Read; a resampler is put on top when the wanted rate is not 44100. One
 * mutex guards the ring and the reading position, and it is released during the slow drive access.
 * The open device is shared, so a track can outlive the CdDrive it came from.
 */
#include "platform/CdDrive.h"

#include "platform/audio/Resampler.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <thread>
#include <vector>

namespace plat {

struct CdDrive::Device {
    CdIo_t* cdio = nullptr;
    ~Device()
    {
        if (cdio)
            cdio_destroy(cdio);
    }
};

namespace {

constexpr int kCdRate = 44100;
// A raw sector has 2352 bytes and a stereo frame of 16-bit samples has 4, which makes 588 frames.
constexpr size_t kFramesPerSector = CDIO_CD_FRAMESIZE_RAW / 4;
constexpr int kSectorsPerRead = 25;            // a third of a second
constexpr size_t kRingFrames = kCdRate * 2;    // two seconds read ahead
// Counts failures in a row, since a good read resets the count: 50 reads of 25 sectors, at 75
// sectors a second, are nearly 17 seconds of track.
constexpr int kMaxBadReads = 50;               // then the track is given up

void SilentLog(cdio_log_level_t, const char*) {}

// Streams one audio track. A thread reads ahead into a ring, because a
// drive can take far longer to seek than the output waits; while the ring
// runs dry the track plays silence rather than stopping.
class CdTrackSource final : public AudioSource {
public:
    CdTrackSource(std::shared_ptr<CdDrive::Device> device, lsn_t first, lsn_t last)
        : m_device(std::move(device)), m_first(first), m_last(last), m_next(first), m_ring(kRingFrames * 2)
    {
        m_thread = std::thread([this] { ReadAhead(); });
    }
    // The flag is set under the lock so that the thread cannot miss it between testing its
    // condition and falling asleep. The join waits out a drive read in progress, because the
    // thread uses this object's members.
    ~CdTrackSource() override
    {
        {
            std::lock_guard lock(m_lock);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    int Rate() const override { return kCdRate; }

    size_t Read(int16_t* out, size_t frames) override
    {
        std::unique_lock lock(m_lock);
        size_t n = std::min(frames, m_count);
        for (size_t i = 0; i < n; ++i) {
            size_t at = (m_head + i) % kRingFrames;
            out[2 * i] = m_ring[2 * at];
            out[2 * i + 1] = m_ring[2 * at + 1];
        }
        m_head = (m_head + n) % kRingFrames;
        m_count -= n;
        // Taken under the lock together with the count: the track is over when the reader has
        // finished and the ring is empty as well.
        bool ended = m_ended && m_count == 0;
        lock.unlock();
        m_wake.notify_all();
        // A short count means the end of the track, so a ring that merely ran dry is padded. With
        // 1000 frames wanted and 600 held, 400 silent ones follow and 1000 is returned; after the
        // last sector, the same case returns 600.
        if (n < frames && !ended) {
            std::memset(out + 2 * n, 0, (frames - n) * 4);
            n = frames;
        }
        return n;
    }

    bool Rewind() override
    {
        {
            std::lock_guard lock(m_lock);
            m_head = m_count = 0;
            m_next = m_first;
            m_ended = false;
            // Tells a read now under way that its sectors belong to the old position.
            ++m_generation;
        }
        m_wake.notify_all();
        return true;
    }

private:
    void ReadAhead()
    {
        std::vector<uint8_t> sectors(size_t(kSectorsPerRead) * CDIO_CD_FRAMESIZE_RAW);
        int badReads = 0;
        std::unique_lock lock(m_lock);
        for (;;) {
            m_wake.wait(lock, [&] {
                // Waits for room for a whole read, 25 × 588 = 14700 frames of the ring's 88200.
                // After the end of the track it sleeps on until Rewind clears m_ended or the
                // destructor sets m_quit.
                return m_quit || (!m_ended && kRingFrames - m_count >= kSectorsPerRead * kFramesPerSector);
            });
            if (m_quit)
                return;
            lsn_t at = m_next;
            // m_last is itself part of the track, hence the + 1: with m_next at 100 and m_last at
            // 109, the final read takes 10 sectors.
            int count = int(std::min<lsn_t>(kSectorsPerRead, m_last - at + 1));
            unsigned generation = m_generation;
            // The drive is read without the lock, so Read can go on emptying the ring during a
            // long seek. The sectors land in a buffer of this thread's own.
            lock.unlock();
            bool ok = cdio_read_audio_sectors(m_device->cdio, sectors.data(), at, unsigned(count)) == DRIVER_OP_SUCCESS;
            lock.lock();
            if (generation != m_generation)
                continue; // rewound meanwhile: read again from the new place
            if (!ok) {
                // A scratch: skip the sectors and play silence in their place.
                std::memset(sectors.data(), 0, sectors.size());
                if (++badReads >= kMaxBadReads) {
                    m_ended = true;
                    continue;
                }
            } else {
                badReads = 0;
            }
            size_t frames = size_t(count) * kFramesPerSector;
            for (size_t i = 0; i < frames; ++i) {
                const uint8_t* p = sectors.data() + 4 * i;
                size_t pos = (m_head + m_count + i) % kRingFrames;
                // The low byte comes first whatever the machine's byte order: 0x34, 0x12 make
                // 0x1234. The left sample precedes the right.
                m_ring[2 * pos] = int16_t(p[0] | p[1] << 8);
                m_ring[2 * pos + 1] = int16_t(p[2] | p[3] << 8);
            }
            m_count += frames;
            m_next = at + count;
            if (m_next > m_last)
                m_ended = true;
        }
    }

    std::shared_ptr<CdDrive::Device> m_device;
    const lsn_t m_first, m_last;
    std::mutex m_lock;
    std::condition_variable m_wake;
    lsn_t m_next;
    std::vector<int16_t> m_ring;
    size_t m_head = 0, m_count = 0;
    bool m_ended = false;
    bool m_quit = false;
    unsigned m_generation = 0;
    std::thread m_thread;
};

bool HasGameLayout(CdIo_t* cdio, const char* title)
{
    track_t first = cdio_get_first_track_num(cdio);
    track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count < 2)
        return false;
    if (cdio_get_track_format(cdio, first) != TRACK_FORMAT_DATA)
        return false;
    bool hasAudio = false;
    for (track_t t = first + 1; t < first + count; ++t)
        hasAudio |= cdio_get_track_format(cdio, t) == TRACK_FORMAT_AUDIO;
    if (!hasAudio)
        return false;
    uint8_t descriptor[CDIO_CD_FRAMESIZE];
    lsn_t start = cdio_get_track_lsn(cdio, first);
    if (start == CDIO_INVALID_LSN ||
        cdio_read_data_sectors(cdio, descriptor, start + 16, CDIO_CD_FRAMESIZE, 1) != DRIVER_OP_SUCCESS)
        return false;
    return CdDrive::VolumeNameMatches(descriptor, title);
}

} // namespace

bool CdDrive::VolumeNameMatches(const uint8_t* descriptor, const char* title)
{
    // A primary volume descriptor: type 1, "CD001", the volume name in
    // bytes 40-71, padded with blanks.
    if (!title || descriptor[0] != 1 || std::memcmp(descriptor + 1, "CD001", 5) != 0)
        return false;
    char name[33];
    std::memcpy(name, descriptor + 40, 32);
    name[32] = 0;
    // Blanks and zeros are cut from the end, so "GAME" padded to 32 bytes compares as "GAME". A
    // name that was all padding is refused below, even for an empty title.
    for (int i = 31; i >= 0 && (name[i] == ' ' || name[i] == 0); --i)
        name[i] = 0;
    return name[0] != 0 && strcasecmp(name, title) == 0;
}

std::unique_ptr<CdDrive> CdDrive::Open(const char* source, const char* title)
{
    cdio_log_set_handler(SilentLog);
    auto device = std::make_shared<Device>();
    device->cdio = cdio_open(source, DRIVER_UNKNOWN);
    if (!device->cdio || !HasGameLayout(device->cdio, title))
        return nullptr;
    return std::unique_ptr<CdDrive>(new CdDrive(std::move(device)));
}

std::unique_ptr<CdDrive> CdDrive::Find(const char* title)
{
    cdio_log_set_handler(SilentLog);
    char** drives = cdio_get_devices(DRIVER_DEVICE);
    if (!drives)
        return nullptr;
    std::unique_ptr<CdDrive> found;
    for (char** d = drives; *d && !found; ++d)
        found = Open(*d, title);
    cdio_free_device_list(drives);
    return found;
}

std::unique_ptr<AudioSource> CdDrive::OpenTrack(int track, int rate)
{
    CdIo_t* cdio = m_device->cdio;
    track_t first = cdio_get_first_track_num(cdio);
    track_t count = cdio_get_num_tracks(cdio);
    // The range is tested on the int before the cast to the 8-bit track_t, where 258 would turn
    // into 2.
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || track < first || track >= first + count ||
        cdio_get_track_format(cdio, track_t(track)) != TRACK_FORMAT_AUDIO)
        return nullptr;
    lsn_t start = cdio_get_track_lsn(cdio, track_t(track));
    lsn_t last = cdio_get_track_last_lsn(cdio, track_t(track));
    if (start == CDIO_INVALID_LSN || last == CDIO_INVALID_LSN || last < start)
        return nullptr;
    std::unique_ptr<AudioSource> source = std::make_unique<CdTrackSource>(m_device, start, last);
    if (rate != kCdRate)
        source = std::make_unique<ResamplingSource>(std::move(source), rate);
    return source;
}

} // namespace plat
