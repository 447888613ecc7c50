/*
 * Builds the whole data set by walking one static table of named functions and calling each with
 * the same SampleContext. That context carries the target folder and the first error from one
 * generator to the next. The run stops at the first failure, and files written before it stay in
 * the folder. Table order is run order, so a generator that reads another's output has to stand
 * below it.
 */
#include "tools/sample/SampleSet.h"

#include "tools/sample/CharaSample.h"
#include "tools/sample/ChipPictures.h"
#include "tools/sample/DeckShipPictures.h"
#include "tools/sample/ExtraPictures.h"
#include "tools/sample/GallerySample.h"
#include "tools/sample/ItemPictures.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/sample/PlazaPictures.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/RemainsPictures.h"
#include "tools/sample/RouteMapPictures.h"
#include "tools/sample/SampleSound.h"
#include "tools/sample/SearchPictures.h"
#include "tools/sample/SeaShipPictures.h"
#include "tools/sample/ShipPictures.h"
#include "tools/sample/SkyPictures.h"
#include "tools/sample/TownPictures.h"
#include "tools/sample/TradePictures.h"
#include "tools/sample/UiPictures.h"
#include "tools/sample/ZodiacPictures.h"

#include <sys/stat.h>

namespace sample {

// Declared here by hand and not through a header, so a change to a parameter list at the
// definition shows up only when linking.
bool WriteWorldMapGrid(SampleContext& ctx);
bool WriteEventFiles(SampleContext& ctx);
bool WriteEventPictures(SampleContext& ctx);
bool WriteEventItems(SampleContext& ctx);
bool WriteEventAnimations(SampleContext& ctx);
bool WriteLogoMovie(SampleContext& ctx);

// The table is built on the first call and shared after that, so the returned reference stays
// valid for the rest of the program. A name is only a label for error messages; the generator
// itself picks the files it writes.
const std::vector<SampleGenerator>& SampleGenerators()
{
    // Each data file of the game gets its generator here, in the order they run.
    static const std::vector<SampleGenerator> generators = {
        {"SE.tv4", WriteSoundEffects},
        {"BGM.tv4", WriteMusic},
        {"gallery", WriteGallery},
        {"mesfile.tv4", WriteMessageCatalogue},
        {"World.dat", WriteWorldMapGrid},
        {"Chip.tv4", WriteChipPictures},
        {"Sky.tv4", WriteSkyPictures},
        {"Weather.tv4", WriteWeatherPictures},
        {"ship.tv4", WriteSeaShipPictures},
        {"infobox.tv4", WriteInfobox},
        {"Title.tv4", WriteTitlePictures},
        {"infobox2.tv4", WriteInfobox2},
        {"deckscrn.tv4", WriteDeckScreenPictures},
        {"CmScreen.tv4", WriteCombatScreenPictures},
        {"combtn.tv4", WriteComButtons},
        {"OcFrm.tv4", WriteOceanFrame},
        {"RouteMap.tv4, RouteFrm.tv4, RouteMkr.tv4", WriteRouteMaps},
        {"EvFrame.tv4", WriteEventFrame},
        {"mainbox.tv4", WriteMainbox},
        {"ScEffect.tv4", WriteScreenEffectPictures},
        {"FirstGrp.tv4", WriteFirstGrp},
        {"Zodiac.tv4", WriteZodiac},
        {"bustup.tv4", WriteBustUps},
        {"CHARA00-41.tv4", WriteFigures},
        {"StlShip.tv4", WriteShipPictures},
        {"DeckShip.tv4", WriteDeckShipPictures},
        {"Gun.tv4", WriteGunPictures},
        {"Item56.tv4", WriteItemIcons},
        {"Item32.tv4", WriteItemSmallIcons},
        {"Remains.tv4", WriteRemainsPictures},
        {"Search.tv4", WriteSearchPictures},
        {"ev0-6.tv4", WriteEventFiles},
        {"EVENTBG1-8.TV4", WriteEventPictures},
        {"EvItem.tv4", WriteEventItems},
        {"EVA.TV4", WriteEventAnimations},
        {"TV4FV/Data/ormu", WriteLogoMovie},
        {"Extra.tv4", WriteExtraPictures},
        {"Portrait.tv4", WriteStudioPortraits},
        {"TownGrp.TV4", WriteTownPictures},
        {"mappoint.tv4", WriteMapPoints},
        {"TradeWin.TV4", WriteTradeWindowPictures},
        {"TButton.TV4", WriteTradeButtons},
        {"TItem48.tv4", WriteGoodsIcons},
        {"TItem24.tv4", WriteGoodsSmallIcons},
        {"PLAZA.TV4", WritePlazaPictures},
    };
    return generators;
}

bool WriteSampleSet(const std::string& folder, std::string* error)
{
    // Makes one level only, so the parent folder has to exist. The result is not looked at,
    // because a folder that is already there also makes mkdir fail.
    mkdir(folder.c_str(), 0755);
    SampleContext ctx(folder);
    for (const SampleGenerator& g : SampleGenerators()) {
        // Both signs of trouble count: a generator may return true after calling Fail, or return
        // false without a message, which is then reported as "failed". A refused write into "out"
        // reads "SE.tv4: cannot write out/SE.tv4".
        if (!g.write(ctx) || ctx.Failed()) {
            if (error)
                *error = std::string(g.name) + ": " + (ctx.Failed() ? ctx.Error() : "failed");
            return false;
        }
    }
    return true;
}

} // namespace sample
