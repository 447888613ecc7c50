#pragma once
// What a request pays: the guild offers it with this reward, the request
// card shows it and the requesting town pays it. It grows with the length
// of the voyage between the requesting and the target town (route legs, and
// the distance between their regions) and with the value of what is asked.
class CRequest;

// The distance between the regions of two towns by the table of the seven
// regions (1 within a region); 1 when either town has no region.
int GetRegionDistance(int townA, int townB);
// The reward in gold; half as much again for the first protagonist.
unsigned GetRequestReward(const CRequest& request);
