// The star views on the main page: the images they draw on, the controls of the page they show, hide or move, and
// the print position of the report that their printed blocks continue.
#pragma once

#include "platform/Canevas.h"
#include "stars/MecaniqueEtoiles.h"

// Draws the six-star or the single-star view on the page; nothing while the main window has installed no image.
// The zoom commands' states are left in `fenetre` with what the view decided.
void DessineEtoilesPage(bool unique, TFenetreEtoiles& fenetre);

// The printed blocks at the report's current print position, which they leave after the block.
void ImprimeEtoileMultiplePage(IImprimante& imprimante);
void ImprimeEtoileUniquePage(IImprimante& imprimante, bool transversales);
