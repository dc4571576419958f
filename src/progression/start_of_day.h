#pragma once

// What every start stores before the first screen: the goals that are missing and, on a day later than any
// seen, the equipment shop's new choice, the daily missions renewed, the day marked as seen and its login
// counted. It is one change of the save, so a start cut short anywhere in it has counted the day once or not
// yet, and a day that has been marked never draws the shop again.
void StartTheDay();
