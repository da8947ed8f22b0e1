// The edge rays of the sections and their retreats from the flat's and the device's edges.
#include "sections/RayonsBord.h"

#include "optics/FormulesDeuxMiroirs.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/TraceRayon.h"
#include "sections/Cadre.h"
#include "sections/EtatCoupes.h"
#include "sections/Support.h"

#include <cmath>

namespace {

// Returns -1, 0 or 1 by the sign of x; zero and NaN both give 0, which the centre ray's retreat
// below handles on its own.
double Signe(double x)
{
    return (x > 0) - (x < 0);
}

} // namespace

// Solves the system with the rules' Prepare and Trace hooks, or with PrepareSysteme and TraceRayon
// when a hook is null. It then traces an axial reference ray, followed by three rays starting at
// -D/2, 0 and +D/2 of the entrance. Each ray is stored in Rayons[k + 1]. An interrupted solve or a
// lost reference ray returns the result untouched, as constructed.
TRayonsBord TraceRayonsBord(const TReglesRayonsBord& regles)
{
    void (*prepare)() = regles.Prepare ? regles.Prepare : PrepareSysteme;
    void (*trace)() = regles.Trace ? regles.Trace : TraceRayon;
    TRayonsBord resultat;
    TRayon& r = Rayon;

    r.RayonPerdu = false;
    r.EstRayonReference = true;
    prepare();
    if (Systeme.CalculInterrompu)
        return resultat;
    Systeme.HauteurImagePrincipale = 0;
    PlaceRayonAxial(0);
    trace();
    r.VignettageDispositif = false;
    if (r.RayonPerdu)
        return resultat;
    r.EstRayonReference = false;
    // Clears the per-surface maxima after the reference ray, so that they hold only what the edge
    // rays reach.
    for (int i = 1; i <= NombreMaxDioptres; ++i)
        r.CarreDistanceAxeMaximal[i] = 0;

    const double demiEntree = Instrument.DiametreEntree / 2;
    for (int k = -1; k <= 1; ++k)
    {
        r.ManqueSecondaire = false;
        r.DansOmbreSecondaire = false;
        r.HorsSecondaire = false;
        r.ArretDispositif = false;
        r.RayonOcculte = false;
        r.RayonBloque = false;
        // For an entrance diameter of 200 mm, the starts are -100, 0 and +100 mm.
        r.XDepart = k * demiEntree;
        r.YDepart = 0;
        trace();
        r.RayonOcculte = r.HorsSecondaire || r.ArretDispositif || (regles.OcculteParGroupe && r.ArretGroupe);
        EtatCoupes.VignettageSecondaire = r.HorsSecondaire;

        TRayonBord& rayon = resultat.Rayons[static_cast<std::size_t>(k + 1)];
        if (!regles.RetraitSecondaire)
            rayon.Couleur = CouleurRouge;
        else if (r.HorsSecondaire)
        {
            // Moved in by whole millimetres until the flat catches it; a ray that crosses the whole aperture
            // without being caught keeps its last trace.
            if (k != 0)
                while (r.HorsSecondaire)
                {
                    // k = -1 steps toward the axis from below, for example -100 to -99, and k = +1
                    // from above. The loop stops once the start leaves the aperture. The value
                    // left in XDepart is the one stored, even though that step was not traced.
                    r.XDepart -= k;
                    if (std::abs(r.XDepart) > demiEntree)
                        break;
                    trace();
                }
            rayon.Couleur = CouleurBleuCiel;
        }
        else if (k == 0 && r.DansOmbreSecondaire)
            rayon.Couleur = CouleurRose;
        else
            rayon.Couleur = regles.SecondaireTropPetit ? CouleurBleuCiel : CouleurRouge;

        if (r.ArretDispositif)
        {
            // Counts retreat steps over both kinds of ray. Past PasRetraitMaximal the whole result
            // is abandoned, keeping only the rays already stored and counted in Nombre.
            int pas = 0;
            while (r.ArretDispositif && std::abs(r.XDepart) <= demiEntree)
            {
                r.ManqueSecondaire = false;
                r.HorsSecondaire = false;
                r.ArretDispositif = false;
                // Edge rays move inward by 0.1 mm. The centre ray alternates sides with a growing
                // offset: 0, then 0.1, -0.2, 0.3, -0.4.
                if (k != 0)
                    r.XDepart -= 0.1 * k;
                else if (std::abs(r.XDepart) <= 1e-6)
                    r.XDepart = 0.1;
                else
                    r.XDepart = -(r.XDepart + Signe(r.XDepart) * 0.1);
                trace();
                if (++pas > PasRetraitMaximal)
                {
                    resultat.Issue = TIssueRayonsBord::Abandon;
                    return resultat;
                }
            }
            // Set even when the loop ended by leaving the aperture while still stopped.
            r.VignettageDispositif = true;
            rayon.Couleur = CouleurVertClair;
        }
        // The part after the last surface is drawn only when the final trace is stopped neither by
        // the device nor by missing the flat.
        rayon.SuiteDessinee = !r.ArretDispositif && !r.HorsSecondaire;
        rayon.XDepart = r.XDepart;
        rayon.Hauteurs = r.HauteurImpact;
        rayon.HauteurPrimaire = Instrument.ImpactPrimaire[0];
        rayon.CotePrimaire = Instrument.ImpactPrimaire[2];
        rayon.HauteurSecondaire = r.HauteurImpactSecondaire;
        rayon.CoteSecondaire = r.CoteImpactSecondaire;
        rayon.XRayon = r.XRayon;
        rayon.ZRayon = r.ZRayon;
        rayon.LRayon = r.LRayon;
        rayon.NRayon = r.NRayon;
        rayon.Occulte = r.RayonOcculte;
        rayon.VignettageDispositif = r.VignettageDispositif;
        rayon.DansTrouCentral = r.DansTrouCentral;
        rayon.VignettageSecondaire = EtatCoupes.VignettageSecondaire;
        // Counts the stored rays: 1, 2 and then 3 as k runs.
        resultat.Nombre = k + 2;

        if (regles.AvecBandeau && r.RayonOcculte)
        {
            TBandeau bandeau = LegendeBandeau(r.VignettageDispositif, r.DansTrouCentral,
                                              EtatCoupes.VignettageSecondaire, Instrument.TypeInstrument);
            bandeau.Place = regles.PlaceBandeau;
            MontreBandeau(bandeau);
        }
    }
    resultat.Issue = TIssueRayonsBord::Traces;
    return resultat;
}
