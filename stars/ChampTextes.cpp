// The field graph's gate, field radius, captions, labels and figures, shared by the screen and the paper.
#include "stars/ChampTextes.h"
#include "stars/Champ.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/ContexteVue.h"
#include "optics/Arrondis.h"
#include "optics/Diffraction.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "platform/Format.h"
#include "stars/EtatEtoiles.h"
#include "stars/GrapheChamp.h"
#include "stars/MecaniqueEtoiles.h"

namespace {

constexpr double Pi = std::numbers::pi;

// An empty list gives false.
bool EstForme(std::initializer_list<TTypeInstrument> formes)
{
    return std::find(formes.begin(), formes.end(), Instrument.TypeInstrument) != formes.end();
}

// Both values must exceed 1e-6, so a zero in either one means no central obstruction.
bool Obstruction()
{
    return Instrument.DiametreSecondaire > 1e-6 && Instrument.DistanceSecondaireFoyer > 1e-6;
}

// A magnification within 1e-4 of zero counts as not afocal here. The texts that divide by
// GrossissementAfocal are reached only when this is true.
bool AfocalAvecGrossissement()
{
    return Validite.SystemeAfocal && std::abs(Systeme.GrossissementAfocal) > 1e-4;
}

// A device count of 0 or below still gives 1. The search in FiguresChampEcran, which starts at
// index 1, then finds nothing.
int NombreDioptresSur()
{
    return std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
}

// The field between two labels of the field axis.
int ChampEntreEtiquettes()
{
    // Example: a label every 5 graduations of 10 gives 50.
    return EtatEtoiles.GrapheChamp.PeriodeEtiquetteChamp * EtatEtoiles.GrapheChamp.PasGraduationChamp;
}

// P is read in the unit the axis uses, and its equivalent in the other unit is computed. Linear, P
// = 50 mm at F = 1000 mm: atan(0.05) = 0.04996 rad, so about 171.7'. Angular, P = 50' at F = 1000
// mm: tan(0.833°) * 1000, so about 14.5 mm. Afocal, P = 5° at magnification 50: 5 / 50 * 60 = 6.0'
// on the sky.
void Equivalence(TFiguresChamp& f)
{
    const int P = ChampEntreEtiquettes();
    const double F = Instrument.FocaleEffective;
    if (AfocalAvecGrossissement())
    {
        f.Equivalence1 = std::to_string(P) + "° ";
        f.Equivalence2 = " " + FormateNombre(P / Systeme.GrossissementAfocal * 60.0, "0.0") + "' sur le ciel";
    }
    else if (Reglages.ChampLineaire)
    {
        f.Equivalence1 = std::to_string(P) + " mm ";
        f.Equivalence2 = " " + FormateNombre(std::atan(P / F) * 180.0 / Pi * 60.0, "0.0") + "'";
    }
    else
    {
        f.Equivalence1 = std::to_string(P) + "' ";
        f.Equivalence2 = " " + FormateNombre(std::tan(P / 60.0 * Pi / 180.0) * F, "0.0") + " mm";
    }
}

std::string GraduationVerticale()
{
    const double F = Instrument.FocaleEffective;
    // The same threshold of 100 sets UniteTaille's µm or mm. Example: F = 1000 mm and a 10 µm
    // graduation give atan(1e-5) rad, about 2.06".
    if (Reglages.AmplitudeChamp < 100)
        return "1 graduation verticale (Echelle de gauche) = 10 µm = " +
               FormateNombre(std::atan(0.01 / F) * 180.0 / Pi * 3600.0, "0.00") + "\"";
    return "1 graduation verticale (Echelle de gauche) = 0,1 mm = " +
           FormateNombre(std::atan(0.1 / F) * 180.0 / Pi * 3600.0, "0.00") + "\"";
}

std::string LigneGrossissement()
{
    const double G = Systeme.GrossissementAfocal;
    // Example: G = 50 with a 1000 mm objective gives "F / 20.0 mm".
    return "Grossissement = " + FormateNombre(G, "#0.#") + " = F / " +
           FormateNombre(Instrument.FocaleObjectif / G, "#0.0") + " mm";
}

std::string LigneGraduationAfocale()
{
    // There are 60 / G arc seconds on the sky for each arc minute of apparent field: G = 50 gives
    // 1.20".
    return "1 graduation verticale (Echelle de gauche) = 1' dans le champ = " +
           FormateNombre(60.0 / Systeme.GrossissementAfocal, "#0.00") + " \" sur le ciel";
}

// The tests run in this order. Without a device, only the objective's focal length is shown. The
// print always gives the ratio to the objective. The screen gives no ratio without a secondary.
// Otherwise the ratio is to the primary for the four listed forms and to FocaleResultante for the
// others. A zero divisor drops the ratio.
std::string LigneFocale(bool impression)
{
    const TInstrument& I = Instrument;
    if (!Validite.DispositifPresent)
        return "Distance focale = " + FormateNombre(I.FocaleObjectif, "0.0") + " mm";
    std::string texte = "Distance focale résultante = " + FormateNombre(I.FocaleEffective, "0.0") + " mm";
    // The negated test also rejects NaN, so any focal length not above 1 mm is never used as a
    // divisor.
    if (!(I.FocaleObjectif > 1.0))
        return texte;
    if (impression)
        return texte + " = F x " + FormateNombre(I.FocaleEffective / I.FocaleObjectif, "0.00");
    if (Validite.SansSecondaire)
        return texte;
    const double F = EstForme({TTypeInstrument::Newton, TTypeInstrument::LurieHoughton, TTypeInstrument::Schmidt,
                               TTypeInstrument::SchmidtNewton})
                         ? I.FocalePrimaire
                         : I.FocaleResultante;
    if (F != 0.0)
        texte += " = F x " + FormateNombre(I.FocaleEffective / F, "0.00");
    return texte;
}

} // namespace

bool ChampDessinable()
{
    return EtoilesDessinables();
}

void ChoisitCouleursChamp()
{
    // The lost-ray flag is cleared first, so that it reports only rays lost after this call.
    Rayon.RayonPerdu = false;
    ChoisitNombreCouleurs();
    IndicesTracesVerts();
}

// The radius depends on the mode: afocal, angular or linear. Only the linear radius of a Schmidt
// or Maksutov without a device is cut to the full-light half field. Example: a 30 mm full-light
// diameter gives a half field of 15. A radius of 20 is above 16.5, so it becomes 15, while 16 is
// kept.
int RayonChampGrapheCourant()
{
    if (Validite.SystemeAfocal)
        return RayonChampUtile(Reglages.RayonChampAfocal);
    if (!Reglages.ChampLineaire)
        return RayonChampUtile(Reglages.RayonChampAngulaire);
    int rayon = Reglages.RayonChampLineaire;
    const double demiChamp = Instrument.DiametreChampPleineLumiere / 2.0;
    if (EstForme({TTypeInstrument::Schmidt, TTypeInstrument::Maksutov}) && Validite.InstrumentValide &&
        !Validite.DispositifPresent && rayon > 1.1 * demiChamp)
        rayon = static_cast<int>(Trunc(demiChamp));
    return RayonChampUtile(rayon);
}

void FixeReglagesVues()
{
    // The flags are those the views find when they draw; the set-up before may have left others.
    const TValidite validite = Validite;
    VerifieDispositif();
    FixeSystemeAfocal();
    Reglages.PasBoiteDistance =
        static_cast<float>(Validite.SystemeAfocal ? Reglages.PasEtoileUniqueAfocal : Reglages.PasEtoileUnique);
    // Only in linear focal mode is the radius, possibly clipped, written back to the settings.
    if (!Validite.SystemeAfocal && Reglages.ChampLineaire)
        Reglages.RayonChampLineaire = RayonChampGrapheCourant();
    // Of this call's work, only the settings written above last. Whatever VerifieDispositif and
    // FixeSystemeAfocal did to Validite is discarded.
    Validite = validite;
}

std::string LegendeAxeChamp(int rayon)
{
    if (Validite.SystemeAfocal)
        return "Distance à l'axe en degrés dans le champ";
    if (Reglages.ChampLineaire)
        return "Distance à l'axe en mm";
    // The 120-minute threshold must match EtiquetteChamp's. Past it the labels are in degrees.
    return rayon < 120 ? "Distance à l'axe en minutes d'arc sur le ciel" : "Distance à l'axe en degrés sur le ciel";
}

std::string EtiquetteChamp(int valeur, int rayon)
{
    // Example: with a radius of 180, the value 90 is shown as "1.5".
    if (!Validite.SystemeAfocal && !Reglages.ChampLineaire && rayon >= 120)
        return FormateNombre(valeur / 60.0, "0.##");
    return std::to_string(valeur);
}

std::string UniteTaille()
{
    if (Validite.SystemeAfocal)
        return "'";
    return Reglages.AmplitudeChamp < 100 ? "µm" : "mm";
}

bool LuminositeLegende()
{
    return Obstruction() || Validite.DispositifPresent;
}

bool LuminositeLegendeEntree()
{
    // Every graph that draws the luminosity curve names it, the Maksutov camera's and the refractor's too.
    return LuminositeLegende() || LuminositeParEclairement();
}

double DiametreAiryGraphe()
{
    // The afocal radius is already in the graph's unit. The focal radius is in µm and becomes a
    // diameter in mm: 3.4 µm gives 0.0068.
    if (AfocalAvecGrossissement())
        return 2.0 * Systeme.RayonAiryImage;
    return 2.0 * Systeme.RayonAiryImage / 1000.0;
}

TFiguresChamp FiguresChampEcran()
{
    TFiguresChamp f;
    if (AfocalAvecGrossissement())
    {
        f.Ligne1 = LigneGrossissement();
        f.Ligne2 = LigneGraduationAfocale();
        // Indices from 1 up to, but not including, the clamped count are searched for the first
        // one that is not a stop. When each of them is a stop, the right-hand text stays empty.
        int i = 1;
        while (i < NombreDioptresSur() && EstDiaphragme(Dispositif.RayonDioptre[static_cast<std::size_t>(i)]))
            ++i;
        if (i < NombreDioptresSur())
            f.Droite =
                "Distance (Dioptre1 - F) = " +
                FormateNombre(Dispositif.SommetDioptre[static_cast<std::size_t>(i)] - Systeme.PositionFoyer, "#0.00") +
                " mm";
    }
    else
    {
        f.Ligne1 = LigneFocale(false);
        f.Ligne2 = GraduationVerticale();
        if (Validite.DispositifPresent)
            f.Droite = "Décalage du foyer = " + FormateNombre(Systeme.DecalageFoyer, "0.00") + " mm";
    }
    Equivalence(f);
    return f;
}

TFiguresChamp FiguresChampImprime()
{
    // The print starts from the screen figures and replaces one of them. When afocal, it replaces
    // the right text, which is measured from surface 1 whatever its kind and from the primary's
    // focal length. Otherwise it replaces the first line, which then always carries the ratio to
    // the objective.
    TFiguresChamp f = FiguresChampEcran();
    if (AfocalAvecGrossissement())
        f.Droite = "Distance (Dioptre1 - F) = " +
                   FormateNombre(Dispositif.SommetDioptre[1] - Instrument.FocalePrimaire, "#0.00") + " mm";
    else
        f.Ligne1 = LigneFocale(true);
    return f;
}

std::string TextePupilleOculaire(const TPupilleOculaire& pupille)
{
    return "Diamètre de la pupille oculaire = " + FormateNombre(pupille.Diametre, "0.00") + " mm à " +
           FormateNombre(pupille.Distance, "0.00") + " mm du dernier dioptre";
}
