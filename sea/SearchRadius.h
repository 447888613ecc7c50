#pragma once
// How far the lookout sees (map units): the search's reach, and how near a
// port or a village must come to be noticed.
int GetSearchRadius();
