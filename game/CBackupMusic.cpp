/*
 * Notes in the constructor what is sounding and starts it again in the destructor, so the object
 * must live around the code that changes the music.
 */
#include "game/CBackupMusic.h"

#include "game/CSoundBoard.h"
#include "game/CSoundManager.h"

CBackupMusic::CBackupMusic() : m_track(g_soundManager.GetCurrentTrack())
{
    // A playing track ends the search, so at most one of track and item is remembered.
    if (m_track != CSoundManager::kNoTrack)
        return;
    for (int item = CSoundBoard::kFirstEffectItem; item < CSoundBoard::kItemCount; ++item) {
        if (g_soundManager.IsSoundPlaying(CSoundBoard::GetItemEffect(item))) {
            m_item = item;
            return;
        }
    }
}

CBackupMusic::~CBackupMusic()
{
    if (m_track != CSoundManager::kNoTrack) {
        g_soundManager.FadeOutLoopingSounds();
        g_soundManager.PlayMusic(m_track, 0, 1);
    } else if (m_item >= 0) {
        g_soundManager.StopMusic(0);
        g_soundManager.PlaySound(CSoundBoard::GetItemEffect(m_item), 2, 1);
    }
}
