// The openers of the wavelength list.
#include "editing/OuvreListes.h"

#include "editing/EtatEdition.h"
#include "editing/Ports.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

namespace {

// Opens the wavelength list in place of the entry box. The frames are closed and the view
// refreshed first, then the field code is set, the list shown and the box hidden. The channel
// tells which wavelength the list edits: the red openers pass 1, the green 2 and the blue 3.
void OuvreListe(TCodeSaisie code, int canal)
{
    PortsEdition.FermeCadresEtRafraichit();
    EtatSaisie.CodeSaisie = code;
    EtatFiche.Controles.ComboBoxLambda.Visible = true;
    EtatSaisie.Saisie.Visible = false;
    EtatSaisie.CanalLongueurOnde = canal;
    EtatSaisie.Saisie.ContexteAide = TContexteAide::CellulesDispositif;
    PortsEdition.FixeContexteAide(TContexteAide::CellulesDispositif);
    PortsEdition.MontreSaisie();
}

} // namespace

void OuvreListeLongueurOndeRouge()
{
    OuvreListe(SaisieLongueurOndeRouge, 1);
}
void OuvreListeLongueurOndeVerte()
{
    OuvreListe(SaisieLongueurOndeVerte, 2);
}
void OuvreListeLongueurOndeBleue()
{
    OuvreListe(SaisieLongueurOndeBleue, 3);
}
// The plate-glass openers pass bare codes 57 to 59 with the same channels 1 to 3 as the
// device-table openers.
void OuvreListeLongueurOndeRougeLame()
{
    OuvreListe(57, 1);
}
void OuvreListeLongueurOndeVerteLame()
{
    OuvreListe(58, 2);
}
void OuvreListeLongueurOndeBleueLame()
{
    OuvreListe(59, 3);
}
