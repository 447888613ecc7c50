#pragma once
// The extra modes of the title over the headless backend: the shared
// pictures, the message box, the message catalogue, the bonus and studio
// pictures of the sample set, and effects and music that tell themselves
// apart by level; the sound manager started on them, the collection record
// put back after each test.
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "platform/headless/Headless.h"
#include "tests/ui/WidgetFixture.h"
#include "tools/datakit/SoundWriter.h"
#include "tools/sample/ExtraPictures.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/sample/UiPictures.h"
#include "world/save/SSystemData.h"

#include <algorithm>
#include <map>
#include <string>

namespace extratest {

// Effect n is a tenth of a second of the level 100 × (n + 1); packed track t
// a second of -(100 × t).
inline int16_t EffectLevel(int effect) { return int16_t(100 * (effect + 1)); }

inline const std::map<std::string, datakit::Bytes>& ModeFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteMainbox(ctx) || !sample::WriteMessageCatalogue(ctx) || !sample::WriteExtraPictures(ctx) ||
            !sample::WriteStudioPortraits(ctx))
            return out;
        for (const char* name : {"mainbox.tv4", "mesfile.tv4", "Extra.tv4", "Portrait.tv4"})
            out[name] = scratch.Read(name);
        std::vector<datakit::Bytes> effects, music(1);
        for (int i = 0; i < 78; ++i)
            effects.push_back(datakit::BuildWav(std::vector<int16_t>(4410, EffectLevel(i)), 1, 44100));
        for (int track = 2; track <= 25; ++track)
            music.push_back(datakit::BuildWav(std::vector<int16_t>(44100, int16_t(-100 * track)), 1, 44100));
        datakit::BuildLw2(effects, {}, out["SE.tv4"]);
        datakit::BuildLw2(music, {}, out["BGM.tv4"]);
        return out;
    }();
    return files;
}

class ExtraModeTest : public viewtest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        ASSERT_EQ(ModeFiles().size(), 6u) << "the sample files could not be made";
        for (const auto& [name, bytes] : ModeFiles())
            m_folder.Write(name, bytes);
        m_saved = g_systemData;
        g_systemData.SetDefaults();
        m_previousSoundHost = InstallSoundHost(nullptr);
        InstallSystemSoundHost();
        ASSERT_EQ(g_soundManager.Initialize("TV4FV"), CSoundManager::kReady);
        plat::headless::GetAudio()->TakeCalls();
    }
    void TearDown() override
    {
        Script("");
        g_soundManager.Terminate();
        InstallSoundHost(m_previousSoundHost);
        g_systemData = m_saved;
        WidgetTest::TearDown();
    }

    static std::string Click(int frame, POINT p)
    {
        return std::to_string(frame) + " move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" +
               std::to_string(frame + 1) + " button down left\n" + std::to_string(frame + 2) + " button up left\n";
    }
    // Clicks four frames apart from frame 2 on.
    static std::string Clicks(std::initializer_list<POINT> points, int from = 2)
    {
        std::string s;
        for (POINT p : points) {
            s += Click(from, p);
            from += 4;
        }
        return s;
    }
    // The effects that sound now, by channel.
    static std::vector<int> Sounding()
    {
        std::vector<int> out;
        for (int c = 0; c < CSoundManager::kChannelCount; ++c) {
            int e = g_soundManager.GetChannelSound(c);
            if (e != CSoundManager::kNoSound && g_soundManager.IsSoundPlaying(e) &&
                std::find(out.begin(), out.end(), e) == out.end())
                out.push_back(e);
        }
        return out;
    }

    SSystemData m_saved;
    const CSoundHost* m_previousSoundHost = nullptr;
};

} // namespace extratest
