#pragma once
// The names of the ships' posts (CrewPost 0-15): what a person's title and
// the item card show of the post a person holds or an item serves.

// Null outside 0-15.
const char* GetPostName(int post);
