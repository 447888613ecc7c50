/*
 * Lets the player set one channel's volume on a modal pad whose setters write straight into
 * g_systemData. EditVolume reads the stored state, feeds it through SetOn and SetLevel and runs
 * the pad; presses return through OnChildTrigger, which either ends the modal loop or calls the
 * same two setters. Because the setters store at once, a cancel has to write the old values back.
 */
#include "game/CVolumePadView.h"

#include "game/CSoundManager.h"
#include "ui/CLampButton.h"
#include "ui/PadParts.h"
#include "world/save/SSystemData.h"


// Filled when a pad switches the music off and read when one switches it on, so a later pad can
// resume what an earlier one stopped.
int CVolumePadView::s_track = CSoundManager::kNoTrack;

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kBackgroundImage = 49;
constexpr int kLitImage = 40;
constexpr SIZE kDefaultSize{344, 96};
// The sample effects played when a level is set and when effects come on.
constexpr int kLevelSound = 0;
constexpr int kOnSound = 1;
constexpr int kPlayOnce = 2;

// Lamps of 32 pixels at steps of 40: k = 0 spans x 16 to 48 and k = 7 spans 296 to 328, which
// leaves a margin of 16 in the default width of 344.
RECT LevelRect(int k) { return RECT{16 + 40 * k, 16, 48 + 40 * k, 48}; }

const SPadButton kButtons[] = {
    {{232, 64, 296, 80}, CVolumePadView::kCancelKey, kButtonArchive, 0},
    {{152, 64, 216, 80}, CVolumePadView::kAcceptKey, kButtonArchive, 5},
    {{80, 64, 128, 80}, CVolumePadView::kOffKey, kArchive, 64},
    {{16, 64, 64, 80}, CVolumePadView::kOnKey, kArchive, 65},
};

} // namespace

// The lamp buttons hold a bare pointer to the lit picture, so they are deleted here, before the
// members are destroyed.
CVolumePadView::~CVolumePadView() { Release(); }

int CVolumePadView::Create(int channel, uint32_t layer, POINT at)
{
    m_channel = channel;
    // No level equals -1, so the first SetLevel is not taken as unchanged and lights the lamps.
    m_level = -1;
    m_on = 1;
    // Loaded before the view: creating the view's surface releases what the
    // view held.
    std::unique_ptr<CSurface> background = LoadPadPicture(kArchive, kBackgroundImage);
    std::unique_ptr<CSurface> lit = LoadPadPicture(kArchive, kLitImage);
    // Without its background picture the pad still gets a size that holds all its buttons.
    SIZE size = background ? background->GetSize() : kDefaultSize;
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, -1, nullptr))
        return 0;
    PaintPadBackground(*this, background.get());
    Invalidate();
    m_litPicture = std::move(lit);
    AddLampButtons(this, layer, kLevelCount, kFirstLevelKey, LevelRect, m_litPicture.get());
    AddPadButtons(this, layer, kButtons, int(sizeof kButtons / sizeof kButtons[0]));
    return 1;
}

// Level 3 is the child with key 7. Null when there is no such child or it is not a lamp.
CLampButton* CVolumePadView::GetLevelButton(int level)
{
    return dynamic_cast<CLampButton*>(FindChild(kFirstLevelKey + level));
}

void CVolumePadView::UpdateButtons()
{
    for (int k = 0; k < kLevelCount; ++k) {
        CLampButton* b = GetLevelButton(k);
        if (!b)
            continue;
        if (m_on) {
            b->Show();
            // The lamps form a bar: level 2 lights lamps 0 to 2, and level 0 still lights one.
            b->SetLit(k <= m_level);
        } else {
            b->Hide();
        }
    }
    Invalidate();
}

void CVolumePadView::SetLevel(int level)
{
    if (level == m_level)
        return;
    m_level = level;
    UpdateButtons();
    if (m_channel == kVolumeEffects) {
        g_systemData.SetSeVolume(level);
        ApplySoundVolume();
        g_soundManager.PlaySound(kLevelSound, kPlayOnce, 1);
    } else {
        g_systemData.SetBgmVolume(level);
        ApplyMusicVolume();
    }
}

void CVolumePadView::SetOn(int on)
{
    // Reduced to 0 or 1 first, so that the comparison with m_on holds for any non-zero argument.
    on = on ? 1 : 0;
    if (on == m_on)
        return;
    m_on = on;
    UpdateButtons();
    if (m_channel == kVolumeEffects) {
        g_systemData.SetSeOn(on);
        if (on)
            g_soundManager.PlaySound(kOnSound, kPlayOnce, 1);
    } else {
        g_systemData.SetBgmOn(on);
        if (on) {
            if (s_track != CSoundManager::kNoTrack)
                g_soundManager.PlayMusic(s_track, 0, 1);
        } else {
            // The track is read before the music stops, while it is still the current one.
            s_track = g_soundManager.GetCurrentTrack();
            g_soundManager.StopMusic(0);
        }
    }
}

int CVolumePadView::Release()
{
    DeleteChildren();
    m_litPicture.reset();
    return CSurfaceSpriteView::Release();
}

void CVolumePadView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    // Keys 4 to 11 are the levels, so key 6 sets level 2; on/off and level presses leave the pad
    // open.
    if (key == kAcceptKey || key == kCancelKey)
        EndModal(key);
    else if (key == kOnKey || key == kOffKey)
        SetOn(key == kOnKey);
    else if (key >= kFirstLevelKey && key < kFirstLevelKey + kLevelCount)
        SetLevel(key - kFirstLevelKey);
}

int EditVolume(int channel, uint32_t layer)
{
    bool effects = channel == kVolumeEffects;
    // Read before the pad exists, since the pad's setters overwrite the stored values.
    int oldOn = effects ? g_systemData.IsSeOn() : g_systemData.IsBgmOn();
    int oldLevel = effects ? g_systemData.GetSeVolume() : g_systemData.GetBgmVolume();
    int accepted = 0;
    {
        CVolumePadView pad;
        if (pad.Create(channel, layer, POINT{16, 16})) {
            pad.SetOn(oldOn);
            pad.SetLevel(oldLevel);
            pad.Show();
            accepted = pad.RunModal(-1) == CVolumePadView::kAcceptKey;
            pad.Hide();
        }
        pad.Release();
    }
    // Also reached when the pad could not be created; the stored values are then simply written
    // again.
    if (!accepted) {
        // Only the stored state goes back: music stopped or started in the
        // pad stays so until the next change of track.
        if (effects) {
            g_systemData.SetSeOn(oldOn);
            g_systemData.SetSeVolume(oldLevel);
        } else {
            g_systemData.SetBgmOn(oldOn);
            g_systemData.SetBgmVolume(oldLevel);
        }
    }
    ApplySoundVolume();
    ApplyMusicVolume();
    return accepted;
}
