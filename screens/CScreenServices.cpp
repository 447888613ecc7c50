#include "screens/CScreenServices.h"

#include "platform/Service.h"
#include "screens/ItemPopup.h"
#include "screens/PostNames.h"

const char* CScreenServices::GetPostName(int post) const { return ::GetPostName(post); }

// The dialog cannot be set up yet: its callers show their menu again.
int CScreenServices::RunCrewView(int, uint32_t) const { return 0; }

void CScreenServices::BrowsePersons(int*, int, int, int, uint32_t) const { plat::FaultUnbuilt("person list"); }

void CScreenServices::BrowseShips(SSelectShipParams&) const { plat::FaultUnbuilt("ship list"); }

int CScreenServices::SelectFleet(const int*, int, uint32_t) const { plat::FaultUnbuilt("fleet picker"); }

void CScreenServices::ShowFleetInformation(int, int, const POINT*, uint32_t) const
{
    plat::FaultUnbuilt("fleet pop-up");
}

int CScreenServices::SelectItem(const int*, int, int*, int, uint32_t) const { plat::FaultUnbuilt("item picker"); }

int CScreenServices::BrowseItems(const int*, int, int, const POINT*, uint32_t) const
{
    plat::FaultUnbuilt("item pop-up with its buttons");
}

void CScreenServices::ShowItem(int item, const POINT* anchor, uint32_t layer) const { ::ShowItem(item, anchor, layer); }

void CScreenServices::ShowRequestInformation(int, int, const POINT*, uint32_t) const
{
    plat::FaultUnbuilt("request pop-up");
}

void CScreenServices::DrawItemCard(CSurfaceBase* surface, int item) const { ::DrawItemCard(surface, item); }

void InstallScreenAnswers()
{
    static const CScreenServices s_screens;
    InstallWorldScreens(&s_screens);
    InstallGameScreens(&s_screens);
}
