#pragma once
// What played when the music hall opened, played again when it closes: the
// current music track, else the first of the hall's looping effects that
// sounds, else nothing.
class CBackupMusic {
public:
    CBackupMusic();
    ~CBackupMusic();
    CBackupMusic(const CBackupMusic&) = delete;
    CBackupMusic& operator=(const CBackupMusic&) = delete;

    // The remembered track (27: none) and music item 24-41 (-1: none).
    int GetTrack() const { return m_track; }
    int GetItem() const { return m_item; }

private:
    int m_track;
    int m_item = -1;
};
