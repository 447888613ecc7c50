#pragma once
// The picture archives that the toolkit and the screens share: button faces
// and frame pieces ("infobox.tv4"), panels, pads, tabs, scroll-bar pieces
// and the pictures of the fleet, person and item screens ("infobox2.tv4"),
// the message window ("mainbox.tv4"), the command bar buttons ("combtn.tv4"),
// the ocean screen's frame and instruments ("OcFrm.tv4"),
// the digit fonts and the speech balloon's pieces ("ScEffect.tv4"), and the
// new-game screens' pictures ("FirstGrp.tv4"). Each generator keeps the table
// of its entries (number, form, size, what it shows, who reads it).
#include "tools/sample/SampleContext.h"

namespace sample {

bool WriteInfobox(SampleContext& ctx);
bool WriteInfobox2(SampleContext& ctx);
bool WriteMainbox(SampleContext& ctx);
bool WriteComButtons(SampleContext& ctx);
bool WriteOceanFrame(SampleContext& ctx);
// "EvFrame.tv4": the frame round the event screen.
bool WriteEventFrame(SampleContext& ctx);
bool WriteScreenEffectPictures(SampleContext& ctx);
bool WriteFirstGrp(SampleContext& ctx);
// "deckscrn.tv4": the pictures of the deck screens and the ship list's parts and masts.
bool WriteDeckScreenPictures(SampleContext& ctx);
// "CmScreen.tv4": the pictures of the combat screens: the duel's and the melee's.
bool WriteCombatScreenPictures(SampleContext& ctx);
// "startup.tv4" and "Title.tv4": the title's backdrop and the pictures around it.
bool WriteTitlePictures(SampleContext& ctx);

} // namespace sample
