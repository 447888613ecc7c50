// The message window as the player sees it, over the sample set's box, cursor,
// portraits and catalogue: a speaker's text of four lines in two pages, and
// a question of the catalogue with its yes/no menu, each page compared with
// a reference picture.
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/MessagePersonsStandIn.h"
#include "tests/ui/WidgetFixture.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/sample/PortraitSample.h"
#include "ui/CMessageCache.h"
#include "ui/CRingStringBuffer.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageEffects.h"
#include "ui/MessageFunctions.h"

#include "platform/headless/Headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using msgtest::CStandInPersons;
using msgtest::SPersonEntry;

// The pictures of the frames seen at the given frame numbers of a run (each
// the frame presented just before).
class CFrameGrabber : public CVivizad {
public:
    explicit CFrameGrabber(std::vector<int> at) : m_at(std::move(at)) { Register(); }
    void Run() override
    {
        ++m_frame;
        const plat::PixelSurface* last = plat::headless::GetVideo()->GetLastFrame();
        for (int f : m_at)
            if (f == m_frame && last) {
                auto copy = plat::PixelSurface::Create(last->Width(), last->Height(), last->Format());
                plat::CopySurface(*copy, *last);
                grabbed.push_back(copy);
            }
    }

    std::vector<std::shared_ptr<plat::PixelSurface>> grabbed;

private:
    std::vector<int> m_at;
    int m_frame = 0;
};

class MessageCapture : public viewtest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        sample::SampleContext ctx(m_folder.Path());
        ASSERT_TRUE(sample::WriteMainbox(ctx));
        ASSERT_TRUE(sample::WriteMessageCatalogue(ctx));
        datakit::Bytes archive, portrait;
        ASSERT_TRUE(datakit::BuildBmp8(sample::DrawPortrait(3), portrait));
        ASSERT_TRUE(datakit::BuildLw2({portrait}, {}, archive));
        m_folder.Write("bustup.tv4", archive);
        g_messageCache = CMessageCache();
        // The cursor strip as the screen effects build it: frames 5-8 of
        // the box archive in a column, keyed by their see-through magenta.
        ASSERT_TRUE(m_cursor.Create(SIZE{32, 128}));
        const uint32_t magenta = m_cursor.MakePixel(MakeColourRef(255, 0, 255));
        m_cursor.FillRect(nullptr, magenta);
        for (int f = 0; f < 4; ++f) {
            CSurface frame;
            ASSERT_TRUE(frame.LoadIndexedEntry("mainbox.tv4", 5 + f, 5, 0));
            RECT to{0, 32 * f, 32, 32 * f + 32};
            m_cursor.Blit(&frame, &to, nullptr);
        }
        m_cursor.SetColourKey(magenta);
        SetMessageEffects(SMessageEffects{&m_cursor, nullptr});
        // The sea behind the window.
        m_sea = std::make_unique<displaytest::Block>(640, 480, MakeColourRef(40, 100, 150));
        m_sea->Show(RECT{0, 0, 640, 480}, 0, nullptr);
        m_persons.first = Cp949("민수");
        SeedRandom(11);
    }
    void TearDown() override
    {
        m_sea->Hide();
        m_sea.reset();
        SetMessageEffects(SMessageEffects{});
        m_cursor.Release();
        Script("");
        WidgetTest::TearDown();
    }

    CSurface m_cursor;
    std::unique_ptr<displaytest::Block> m_sea;
    CStandInPersons m_persons;
};

TEST_F(MessageCapture, ASpeakersTwoPagesAndAQuestionOfTheCatalogue)
{
    // A first mate's shout (message 561, his captain's first name by its
    // macro) over a protagonist's three-line profile (3941): four lines, two
    // pages. Two texts of the catalogue at once: the first is copied out.
    SPersonEntry mate{Cp949("로드리고"), 0, 2};
    mate.bustUp = 0;
    char* first = g_ringStringBuffer.Format("%s", GetMessageText(561));
    {
        CFrameGrabber grab({9, 29});
        Script("10 key down return\n11 key up return\n30 key down return\n31 key up return\n");
        EXPECT_EQ(ShowSpeakerMessage(CStandInPersons::Of(mate), "%s\n%s", first, GetMessageText(3941)), 0);
        ASSERT_EQ(grab.grabbed.size(), 2u);
        EXPECT_TRUE(testsupport::MatchesReference(*grab.grabbed[0], "ui/data/message_page1.png"));
        EXPECT_TRUE(testsupport::MatchesReference(*grab.grabbed[1], "ui/data/message_page2.png"));
    }
    Script("");
    Frames(1);
    {
        // The fair-play question (337), answered 예 by its focused item.
        CFrameGrabber grab({9});
        Script("10 key down return\n11 key up return\n");
        EXPECT_EQ(AskYesNoById(337), 1);
        ASSERT_EQ(grab.grabbed.size(), 1u);
        EXPECT_TRUE(testsupport::MatchesReference(*grab.grabbed[0], "ui/data/message_question.png"));
    }
}

} // namespace
