#pragma once
// The player's fleet at sea, day by day: the crew's fatigue, the
// shipwright's work, the life, health and mood of everyone on board, the
// officers' growth with the voyage, the wear of storms and the damaged ships
// of a sea battle brought back under control.
#include "world/CPlayerFleetData.h"

class CFleet;
class CPerson;

// Everyone on board with his cabin kind (24 none, 5 the captains of the other
// ships): the hero, the flagship's cabins, the captains of the force and the
// force's members without a fleet. `out` holds kPlayerSideListMax.
int ListPersonsOnBoard(SPersonKind* out);

// The day's fatigue at sea after the day's consumption and its shortfalls
// (water, food); at 100 the crews fall away unless the doctor holds them.
void AddFatigueAtSea(CFleet& fleet, const int shortfall[2]);
// The shipwright mends every damaged ship a little.
void RepairByShipwright(CFleet& fleet);

// The life-point change a day's incident starts from.
int GetLifeModifier(int incident);
// The daily rules of one person on board.
void ChangeLifeOnBoard(CPerson& person, int cabinKind, int modifier, int incident);
void UpdateHealthOnBoard(CPerson& person, CPerson* doctor, int doctorSkill, int cabinKind);
void WorsenHealthOnBoard(CPerson& person, int cabinKind, int incident);
void UpdateMoodOnBoard(CPerson& person, int cabinKind, CPerson* captain, int captainSkill, int missionarySkill);
// The four rules for everyone on board, person by person in list order.
void UpdatePersonsOnBoard(const SPersonKind* persons, int count, int incident);

// Every third day at sea, not at anchor: the officers gain by their posts
// and the days sailed, the captains of the other ships by the days alone.
void GrowOfficersAtSea();
// While sailing in a storm or blizzard every ship wears by its sails.
void WearShipsInStorm();
// While the ocean scene runs: the player's ships left damaged by the sea
// battle wear on and may be brought back under control.
void RecoverDamagedShips();
