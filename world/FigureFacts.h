#pragma once
// The animated figures' view of the game: the protagonist (which decides
// person 5's figure) and the player's items (kind 30's gesture). Connected
// once at start-up.
void ConnectFigureFacts();
