// The one switch on the form for the instrument sections, on screen and on paper.
#include "sections/CoupeInstrument.h"

#include "optics/Arrondis.h"
#include "optics/ContexteVue.h"
#include "optics/Modele.h"
#include "sections/Cadre.h"
#include "sections/CoupeCassegrain.h"
#include "sections/CoupeHoughtonCassegrain.h"
#include "sections/CoupeKlevtsov.h"
#include "sections/CoupeLunette.h"
#include "sections/CoupeLurieHoughton.h"
#include "sections/CoupeMaksutov.h"
#include "sections/CoupeMaksutovCassegrain.h"
#include "sections/CoupeNewton.h"
#include "sections/CoupeSchmidt.h"
#include "sections/CoupeSchmidtNewton.h"
#include "sections/EtatCoupes.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

namespace {

// A drawer for the screen and a printer for paper; both stay null for `Aucun`, which the callers
// take as "nothing to draw or print".
struct TCoupeForme
{
    void (*Dessine)(ICanevas& dessin) = nullptr;
    void (*Imprime)(ICanevas& canevas) = nullptr;
};

// Several forms share one pair: the Cassegrain family all go to the Cassegrain section, and
// Maksutov with Maksutov-Newton to the Maksutov one. Their captureless lambda converts to the
// plain pointer and reads `EtatCoupes.BoiteDistance` when called, so that field must be set before
// the drawer runs.
TCoupeForme CoupeDeLaForme(TTypeInstrument type)
{
    switch (type)
    {
    case TTypeInstrument::Newton: return {DessineCoupeNewton, ImprimeCoupeNewton};
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::SchmidtCassegrain:
    case TTypeInstrument::Schwarzschild:
    case TTypeInstrument::DallKirkham: return {DessineCoupeCassegrain, ImprimeCoupeCassegrain};
    case TTypeInstrument::Schmidt: return {DessineCoupeSchmidt, ImprimeCoupeSchmidt};
    case TTypeInstrument::SchmidtNewton: return {DessineCoupeSchmidtNewton, ImprimeCoupeSchmidtNewton};
    case TTypeInstrument::LurieHoughton: return {DessineCoupeLurieHoughton, ImprimeCoupeLurieHoughton};
    case TTypeInstrument::HoughtonCassegrain: return {DessineCoupeHoughtonCassegrain, ImprimeCoupeHoughtonCassegrain};
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton:
        return {[](ICanevas& dessin) { DessineCoupeMaksutov(dessin, EtatCoupes.BoiteDistance); }, ImprimeCoupeMaksutov};
    case TTypeInstrument::MaksutovCassegrain: return {DessineCoupeMaksutovCassegrain, ImprimeCoupeMaksutovCassegrain};
    case TTypeInstrument::Lunette: return {DessineCoupeLunette, ImprimeCoupeLunette};
    case TTypeInstrument::KlevtsovCassegrain: return {DessineCoupeKlevtsov, ImprimeCoupeKlevtsov};
    case TTypeInstrument::Aucun: return {};
    }
    // Reached only by a value outside the listed enumerators; it gives the empty pair.
    return {};
}

} // namespace

// Every control a view may show is hidden and the banner cleared before the dispatch, so each
// drawer shows only its own controls and none linger from the previous view.
void DessineCoupeInstrument(ICanevas& dessin, ICanevas* boiteDistance)
{
    const TContexteVue contexte;
    // Set before the dispatch because the Maksutov drawer reads it from here, not from its
    // argument.
    EtatCoupes.BoiteDistance = boiteDistance;
    EtatFiche.Controles.BoxDistance.Visible = false;
    EtatFiche.Controles.BoutonRayons.Visible = false;
    EtatFiche.Controles.LabelDistanceAxe.Visible = false;
    EtatFiche.Controles.LabelUnites.Visible = false;
    MontreBandeau({});
    EtatFiche.Controles.Dessin.Visible = Instrument.TypeInstrument != TTypeInstrument::Aucun;
    if (Instrument.TypeInstrument == TTypeInstrument::Aucun)
        return;
    // An invalid instrument goes to its form's drawer too, whose gate writes in the band why there is no section.
    if (Validite.InstrumentValide)
        FixeContexteAide(TContexteAide::VueInstrument);
    // A form without a drawer would show no image, rather than the picture another view left in it.
    if (const TCoupeForme coupe = CoupeDeLaForme(Instrument.TypeInstrument); coupe.Dessine)
        coupe.Dessine(dessin);
    else
        EtatFiche.Controles.Dessin.Visible = false;
}

// The block's height follows the page width: 350 dots per 762 of width plus one line step. A page
// 1524 wide with a step of 40 reserves 700 + 40 = 740.
void ImprimeCoupeInstrument(IImprimante& imprimante)
{
    const TContexteVue contexte;
    ICanevas& canevas = imprimante.Canevas();
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    EtatFiche.ImpressionEtat.HauteurBlocImprime = static_cast<int>(Round(imprimante.LargeurPage() * 350.0 / 762 + pas));
    BlocImprime(imprimante, EtatFiche.ImpressionEtat.HauteurBlocImprime);

    // The gate is read before the title so the title itself says whether a section follows. A
    // refused one prints its reason in the title's place and stops there.
    const bool ouverte = PorteCoupeOuverte();
    // One line step before the title and one after it, then the abscissa goes back to the margin,
    // where the form's printer starts.
    EtatFiche.MiseEnPage.OrdonneeCourante += pas;
    PoliceImpression(canevas, 9, true);
    // The title's cell takes the brush: white, whatever the block before left.
    canevas.Pinceau().Couleur = clWhite;
    canevas.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, EtatFiche.MiseEnPage.OrdonneeCourante,
                    ouverte ? "Vue en coupe de l'instrument" : TexteCoupeRefusee(true));
    EtatFiche.MiseEnPage.OrdonneeCourante += pas;
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
    // Bold is dropped again so the section's own text is not printed in the title's font.
    PoliceImpression(canevas, 9, false);
    if (!ouverte)
        return;
    if (const TCoupeForme coupe = CoupeDeLaForme(Instrument.TypeInstrument); coupe.Imprime)
        coupe.Imprime(canevas);
}
