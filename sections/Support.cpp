// The drawing surface of the sections and the pieces every instrument section draws the same way.
#include "sections/Support.h"

#include "optics/ContexteVue.h"
#include "optics/FormulesDeuxMiroirs.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/TraceRayon.h"
#include "sections/EtatCoupes.h"
#include "sections/Primitives.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

namespace {

// Cuts the segment to the rectangle; false when nothing of it is inside.
bool CoupeSegment(double& x1, double& y1, double& x2, double& y2, double xMin, double yMin, double xMax, double yMax)
{
    // This is the Liang-Barsky parametric clip. Each edge gives t = q/p. Edges the segment enters
    // (p < 0) raise t0, and edges it leaves lower t1. When p = 0 the segment is parallel to that
    // edge, and q < 0 puts it wholly outside. For example, (-10,5)-(10,5) in the box 0..20 gives
    // t0 = 0.5 and t1 = 1, so the kept part is (0,5)-(10,5).
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const std::array<double, 4> p = {-dx, dx, -dy, dy};
    const std::array<double, 4> q = {x1 - xMin, xMax - x1, y1 - yMin, yMax - y1};
    double t0 = 0;
    double t1 = 1;
    for (std::size_t i = 0; i < 4; ++i)
    {
        if (p[i] == 0)
        {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    // The new start is held in temporaries because x1 and y1 are still needed to compute the new
    // end.
    const double xa = x1 + t0 * dx, ya = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = xa;
    y1 = ya;
    return true;
}

void ChevronsRouges(ICanevas& C)
{
    C.Stylo().Couleur = CouleurRouge;
    C.Stylo().Style = TStyleStylo::Plein;
}

// One chevron pointing along the light to its tip (x, y), its arms `recul` back, from `haut` above the line to
// `bas` below it.
void Chevron(ICanevas& C, int x, int y, int recul, int haut, int bas)
{
    // Both arms start `recul` pixels behind the tip and meet there, so the chevron opens against
    // the light.
    C.MoveTo(x - recul, y - haut);
    C.LineTo(x, y);
    C.LineTo(x - recul, y + bas);
}

// The screen image: positions rounded, fills as given, smoothed rays, grey axes, the band 350 pixels high.
class TRenduEcran final : public IRendu
{
public:
    // Screen positions are rounded to the nearest pixel, while the paper renderer truncates them.
    int Pos(double v) const override { return Arrondi(v); }
    TColor Teinte(TColor couleur) const override { return couleur; }
    int PasLigne() const override { return 16; }
    int Haut(const ICanevas&) const override { return 0; }
    int Bas(const ICanevas&) const override { return HauteurBande; }
    int Gauche(const ICanevas&) const override { return 0; }
    int Droite(const ICanevas& C) const override { return C.Largeur(); }
    int RetraitBord() const override { return 0; }
    // The image's pen and font are already those of the section.
    void StyloRayons(ICanevas&) const override {}
    void PoliceMarques(ICanevas&) const override {}
    int HautFr(ICanevas&, int oa) const override { return oa - 15; }

    void Trait(ICanevas& C, int x1, int y1, int x2, int y2, TColor couleur) const override
    {
        C.Stylo().Couleur = couleur;
        C.Stylo().Style = TStyleStylo::Plein;
        double xa = x1, ya = y1, xb = x2, yb = y2;
        // The clip bounds run from -1 to the canvas size, so lines lying on row or column 0 are
        // not cut away.
        if (CoupeSegment(xa, ya, xb, yb, -1, -1, C.Largeur(), C.Hauteur()))
            DessineLigneLissee(C, Arrondi(xa), Arrondi(ya), Arrondi(xb), Arrondi(yb), couleur);
    }
    void Element(ICanevas& C, int x, int y, TColor teinte, double rB, double rA, double e, double dB, double dA,
                 float s, bool jointB, bool jointA) const override
    {
        DessineElement(C, x, y, teinte, rB, rA, e, dB, dA, s, jointB, jointA);
    }
    void ElementVertical(ICanevas& C, int x, int y, TColor teinte, double rB, double rA, double e, double dB, double dA,
                         float s, bool jointB, bool jointA) const override
    {
        DessineElementVertical(C, x, y, teinte, rB, rA, e, dB, dA, s, jointB, jointA);
    }
    void MiroirPerce(ICanevas& C, int x, int y, TColor teinte, double rB, double rA, double e, double dB, double dA,
                     double trou, float s) const override
    {
        // A pierced mirror on screen never joins its faces to neighbouring elements.
        DessineMiroirPerce(C, x, y, teinte, rB, rA, e, dB, dA, trou, s, false, false);
    }
    void Lame(ICanevas& C, int x, int y, TColor teinte, double diametre, double profil, double epaisseur,
              float s) const override
    {
        DessineLame(C, x, y, teinte, diametre, profil, epaisseur, s);
    }
    void Diaphragme(ICanevas& C, int x, int b) const override { DessineDiaphragme(C, x, b); }
    void Axe(ICanevas& C, int y) const override { DessineAxe(C, y, CouleurGrise); }
    void PlanFocal(ICanevas& C, int x) const override { DessinePlanFocal(C, x, HauteurBande, CouleurGrise); }
    void AxeCourt(ICanevas& C, int x, int y) const override { DessineAxeCourt(C, x, y, CouleurGrise); }
    void VerticalePointillee(ICanevas& C, int x) const override
    {
        DessineVerticalePointillee(C, x, HauteurBande, CouleurGrise);
    }
    void CarreFoyer(ICanevas& C, int x, int y) const override { DessineCarreFoyer(C, x, y); }
    void BoiteTaille(ICanevas& C, const std::string& message, TColor fond, const TPlaceBoite& place) const override
    {
        DessineBoiteTaille(C, message, fond, place);
    }
    // Draws three chevrons 5 pixels apart, each 5 back, reaching 4 above and 5 below the line.
    void Chevrons(ICanevas& C, int x, int y, TChevronsImprimes) const override
    {
        ChevronsRouges(C);
        for (int j = 0; j < 3; ++j)
            Chevron(C, x + 5 * j, y, 5, 4, 5);
    }
};

// The printed page: positions truncated, fills lightened, plain pen lines cut to the band's frame, black axes.
class TRenduPapier final : public IRendu
{
public:
    int Pos(double v) const override { return Tronque(v); }
    TColor Teinte(TColor couleur) const override { return EclaircitCouleur(couleur); }
    int PasLigne() const override { return EtatFiche.ImpressionEtat.PasLigneImpression; }
    int Haut(const ICanevas&) const override { return EtatFiche.MiseEnPage.OrdonneeCourante; }
    int Bas(const ICanevas&) const override
    {
        return EtatFiche.MiseEnPage.OrdonneeCourante + EtatCoupes.HauteurBandeImprimee;
    }
    int Gauche(const ICanevas&) const override { return EtatFiche.ImpressionEtat.MargeImpression; }
    int Droite(const ICanevas& C) const override { return C.Largeur() - EtatFiche.ImpressionEtat.MargeImpression; }
    // Edges are pulled in by one printed line width, where the screen uses 0.
    int RetraitBord() const override { return EtatFiche.ImpressionEtat.EpaisseurTraitImpression; }
    void StyloRayons(ICanevas& C) const override
    {
        C.Stylo().Epaisseur = EtatFiche.ImpressionEtat.EpaisseurTraitImpression;
    }
    void PoliceMarques(ICanevas& C) const override { PoliceImpression(C, 9, false); }
    int HautFr(ICanevas& C, int oa) const override { return oa - C.TextHeight("Fr") - 15; }

    void Trait(ICanevas& C, int x1, int y1, int x2, int y2, TColor couleur) const override
    {
        C.Stylo().Couleur = couleur;
        C.Stylo().Style = TStyleStylo::Plein;
        double xa = x1, ya = y1, xb = x2, yb = y2;
        // Printed lines are clipped to the band between the margins and the band's current top and
        // bottom. Screen lines are clipped to the whole canvas instead.
        if (!CoupeSegment(xa, ya, xb, yb, Gauche(C), Haut(C), Droite(C), Bas(C)))
            return;
        C.MoveTo(Arrondi(xa), Arrondi(ya));
        C.LineTo(Arrondi(xb), Arrondi(yb));
    }
    // Printed glass has no joined faces.
    void Element(ICanevas& C, int x, int y, TColor teinte, double rB, double rA, double e, double dB, double dA,
                 float s, bool, bool) const override
    {
        ImprimeElement(C, x, y, teinte, rB, rA, e, dB, dA, s);
    }
    void ElementVertical(ICanevas& C, int x, int y, TColor teinte, double rB, double rA, double e, double dB, double dA,
                         float s, bool, bool) const override
    {
        ImprimeElementVertical(C, x, y, teinte, rB, rA, e, dB, dA, s);
    }
    void MiroirPerce(ICanevas& C, int x, int y, TColor teinte, double rB, double rA, double e, double dB, double dA,
                     double trou, float s) const override
    {
        ImprimeMiroirPerce(C, x, y, teinte, rB, rA, e, dB, dA, trou, s);
    }
    void Lame(ICanevas& C, int x, int y, TColor teinte, double diametre, double profil, double epaisseur,
              float s) const override
    {
        ImprimeLame(C, x, y, teinte, diametre, profil, epaisseur, s);
    }
    void Diaphragme(ICanevas& C, int x, int b) const override { ImprimeDiaphragme(C, x, b); }
    void Axe(ICanevas& C, int y) const override { ImprimeAxe(C, y, clBlack); }
    void PlanFocal(ICanevas& C, int x) const override { ImprimePlanFocal(C, x, Bas(C), clBlack); }
    void AxeCourt(ICanevas& C, int x, int y) const override { ImprimeAxeCourt(C, x, y, clBlack); }
    void VerticalePointillee(ICanevas& C, int x) const override { ImprimeVerticalePointillee(C, x, Bas(C), clBlack); }
    void CarreFoyer(ICanevas& C, int x, int y) const override { ImprimeCarreFoyer(C, x, y); }
    void BoiteTaille(ICanevas& C, const std::string& message, TColor fond, const TPlaceBoite& place) const override
    {
        ImprimeBoiteTaille(C, message, fond, place);
    }
    void Chevrons(ICanevas& C, int x, int y, TChevronsImprimes forme) const override
    {
        // Arm size scales with the print line step: for p = 50, b = 15 and the arms rise 12.
        // Proportionnels computes each offset from p at once, giving 0, 15, 31. PasConstant uses
        // multiples of the truncated b, giving 0, 15, 30. Symetriques also makes the upper arm b.
        const int p = EtatFiche.ImpressionEtat.PasLigneImpression;
        const int b = 5 * p / 16;
        ChevronsRouges(C);
        for (int j = 0; j < 3; ++j)
            switch (forme)
            {
            case TChevronsImprimes::Proportionnels: Chevron(C, x + 5 * j * p / 16, y, b, p / 4, b); break;
            case TChevronsImprimes::PasConstant: Chevron(C, x + j * b, y, b, p / 4, b); break;
            case TChevronsImprimes::Symetriques: Chevron(C, x + j * b, y, b, b, b); break;
            }
    }
};

// These are single shared, stateless renderers. TSupport only pairs a canvas with one of them.
const TRenduEcran RenduEcran;
const TRenduPapier RenduPapier;

} // namespace

TSupport TSupport::SurEcran(ICanevas& dessin)
{
    return {dessin, RenduEcran};
}

TSupport TSupport::SurPapier(ICanevas& canevas)
{
    return {canevas, RenduPapier};
}

// Unlike the renderers' Trait, this draws unclipped and without smoothing, in both views.
void TSupport::Ligne(int x1, int y1, int x2, int y2, TColor couleur)
{
    C.Stylo().Couleur = couleur;
    C.Stylo().Style = TStyleStylo::Plein;
    C.MoveTo(x1, y1);
    C.LineTo(x2, y2);
}

// The text sits on an opaque white brush, so it masks whatever lies under it.
void TSupport::Texte(int x, int y, const std::string& texte)
{
    PoliceMarques();
    C.Stylo().Couleur = clBlack;
    C.Police().Couleur = clBlack;
    C.Pinceau().Couleur = clWhite;
    C.Pinceau().Style = TStylePinceau::Plein;
    C.TextOut(x, y, texte);
}

int NombreLignesDispositif()
{
    // Keeps at least one row even when the device declares none.
    return std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
}

double SommeEpaisseurs(int premier, int dernier)
{
    double somme = 0;
    // The range is clamped to 1..NombreMaxDioptres, and infinite thicknesses are skipped. An empty
    // range, such as premier > dernier, sums to 0.
    for (int i = std::max(premier, 1); i <= std::min(dernier, NombreMaxDioptres); ++i)
        if (!EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[i]))
            somme += Dispositif.EpaisseurDioptre[i];
    return somme;
}

void ResoutEnVert()
{
    TraceEnVert();
    ResoutSysteme();
}

void ResoutDispositifFocal(bool toujours)
{
    // Nothing is solved for an invalid device. An afocal system is never re-solved here, and
    // `toujours` bypasses only the pending-update check.
    if (!Validite.DispositifValide)
        return;
    if ((toujours || Edition.AMettreAJour) && !Validite.SystemeAfocal)
        ResoutEnVert();
}

bool OuvreBandeEcran(ICanevas& dessin)
{
    PrepareBandeEcran(dessin);
    // The drawing height is set before the check, so a refused section still gets a 550-pixel
    // band.
    EtatFiche.Controles.Dessin.Height = 550;
    if (PorteCoupeOuverte())
        return true;
    EcritRefus(dessin, TexteDonneesIncompletes);
    return false;
}

void EcritRefus(ICanevas& dessin, const std::string& texte)
{
    dessin.Police().Couleur = clBlack;
    dessin.Pinceau().Couleur = clWhite;
    dessin.TextOut(0, 0, texte);
}

bool OuvreBandeImprimee(ICanevas& canevas)
{
    // The band starts at the left print margin.
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
    PrepareBandeImprimee(canevas);
    if (Validite.InstrumentValide)
        PrepareSysteme();
    // Should its own solve fail after the frame called it, the band stays framed and empty.
    if (!Validite.InstrumentValide || Systeme.CalculEchoue ||
        (Validite.DispositifPresent && !Validite.DispositifValide))
    {
        TermineBandeImprimee();
        return false;
    }
    return true;
}

void ResoutSysteme()
{
    // Resets the ray flags so PrepareSysteme starts from an unlost reference ray.
    Rayon.RayonPerdu = false;
    Rayon.EstRayonReference = true;
    PrepareSysteme();
}

void ResoutEnUneCouleur()
{
    TraceEnVert();
    ResoutSysteme();
}

TPrimaireDessine PrimaireDessine(double& longueur)
{
    TPrimaireDessine primaire;
    // A primary thickness under 1e-6 mm counts as not given. Its drawing thickness is then added
    // to the caller's length, so the fitted extent includes it.
    primaire.EpaisseurDonnee = Instrument.EpaisseurPrimaire >= 1e-6;
    primaire.Epaisseur = Instrument.EpaisseurPrimaireDessin;
    if (!primaire.EpaisseurDonnee)
        longueur += primaire.Epaisseur;
    return primaire;
}

void TraceAxial(double hauteur)
{
    PlaceRayonAxial(hauteur);
    TraceRayon();
}

void TraceAxialOcculte(double hauteur)
{
    // Clears the stop flags before tracing so only this trace sets them. Unlike TraceRayonsBord, a
    // group stop always counts as occultation here.
    TRayon& r = Rayon;
    r.HorsSecondaire = false;
    r.ArretDispositif = false;
    r.ArretGroupe = false;
    r.RayonOcculte = false;
    TraceAxial(hauteur);
    r.RayonOcculte = r.HorsSecondaire || r.ArretDispositif || r.ArretGroupe;
}

TColor TeinteLigne(int i)
{
    // The tint index is clamped to 0..9 to stay inside the ten-entry glass table.
    return Reglages.TeinteVerre[static_cast<std::size_t>(std::clamp(Dispositif.TeinteDioptre[i], 0, 9))];
}

void LigneArret(TSupport& sup, int x1, int y1, int x2, int y2)
{
    sup.Ligne(x1, y1, x2, y2, clBlack);
}

// Draws the group's glass and stops, with abscissas counted from x0 at the surfaces' vertices.
// Glass surface i, when followed by a surface that is not a stop, is drawn as one element: face B
// (R[i]) at vertex i, and face A (R[i+1]) one thickness further, at x0 + (Sommet + E) s. The last
// surface never starts an element. A stop is drawn only when the surface itself is a stop.
void DessineGroupe(TSupport& sup, int x0, int oa, float s)
{
    const auto& R = Groupe.RayonGroupe;
    const auto& E = Groupe.EpaisseurGroupe;
    const auto& Dia = Groupe.DiametreGroupe;
    const auto& Sommet = Groupe.SommetGroupe;
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    const TTeintesLignes teintes = TeintesGroupe();
    for (int i = 1; i <= n; ++i)
    {
        const bool verre = Groupe.IndiceVertGroupe[i] > Reglages.IndiceLimite;
        if (verre && i < n && !EstDiaphragme(R[i + 1]))
        {
            const TColor teinte =
                sup.Teinte(Reglages.TeinteVerre[static_cast<std::size_t>(std::clamp(teintes[i], 0, 9))]);
            sup.C.Stylo().Couleur = clBlack;
            sup.Element(x0 + Arrondi((Sommet[i] + E[i]) * s), oa, teinte, R[i], R[i + 1], E[i], Dia[i], Dia[i + 1], s,
                        false, false);
        }
        else if (EstDiaphragme(R[i]))
            sup.Diaphragme(x0 + Arrondi(Sommet[i] * s), Arrondi(Dia[i] / 2 * s));
    }
}

// Draws the beam of one traced ray, mirrored about the axis with signe = +1 and -1. The first
// segment runs from the left edge at the start height to impact 1. Each following segment joins
// impact j to impact j + 1, and the last one runs from impact n to the primary's impact. Abscissas
// count back from groupeMiroir, which is why they are written (groupeMiroir - z) s.
void DessineFaisceauGroupe(TSupport& sup, int x0, int oa, float s, double groupeMiroir, bool coupe)
{
    const TRayon& r = Rayon;
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    auto groupe = [&](int j, int signe) {
        return TPointCanevas{x0 + Arrondi((groupeMiroir - r.CoteImpactGroupe[j]) * s),
                             oa + signe * Arrondi(r.HauteurImpactGroupe[j] * s)};
    };
    const double hp = Instrument.ImpactPrimaire[0];
    const double zp = Instrument.ImpactPrimaire[2];
    for (int j = 0; j <= n; ++j)
        for (const int signe : {1, -1})
        {
            const TPointCanevas a =
                j == 0 ? TPointCanevas{sup.Gauche(), oa + signe * Arrondi(r.XDepart * s)} : groupe(j, signe);
            const TPointCanevas b =
                j < n ? groupe(j + 1, signe)
                      : TPointCanevas{x0 + Arrondi((groupeMiroir - zp) * s), oa + signe * Arrondi(hp * s)};
            sup.Trait(a.X, a.Y, b.X, b.Y, j == n && coupe ? CouleurBleuCiel : CouleurRouge);
        }
}

void MontreBandeauCorrecteur(bool coupe, int gauche)
{
    // Shows nothing unless the ray was occulted. An occulted ray that is neither cut nor in the
    // central hole shows a default-constructed banner.
    if (!Rayon.RayonOcculte)
        return;
    TBandeau bandeau;
    if (coupe)
        bandeau = {" Le faisceau est interrompu par le bord du correcteur ", CouleurFuchsia, true};
    else if (Rayon.DansTrouCentral)
        bandeau = {" Le faisceau est interrompu par le bord du trou central ", CouleurRouge, true};
    bandeau.Place.Gauche = gauche;
    MontreBandeau(bandeau);
}

void ImprimeMessageCorrecteur(ICanevas& canevas)
{
    const std::string message = " Faisceau interrompu par le bord du correcteur ";
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int oc = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int p = EtatFiche.ImpressionEtat.PasLigneImpression;
    // An extra "m" widens the box beyond the text. The box is 1.2 line steps high, and the text is
    // inset by the pen width and 2/16 of a step. For a step of 64, that gives a 76-dot box with an
    // 8-dot inset.
    const int w = canevas.TextWidth(message + "m");
    canevas.Pinceau().Couleur = EclaircitCouleur(CouleurFuchsia);
    canevas.Pinceau().Style = TStylePinceau::Plein;
    canevas.Stylo().Couleur = clBlack;
    canevas.Rectangle(marge, oc, marge + w, oc + p * 12 / 10);
    canevas.Police().Couleur = clWhite;
    canevas.TextOut(marge + canevas.Stylo().Epaisseur, oc + 2 * p / 16, message);
    canevas.Police().Couleur = clBlack;
}

// Draws the device's rows right-aligned, so the end of the last row falls at place.Droite. Element
// i has face A at Droite minus the thickness still after it. For thicknesses 5, 3 and 2, element
// 1's face A sits at Droite - 5 s and its face B at Droite - 10 s. The final element is placed
// from place.Fin and closed by a plane face of its own diameter. The return value is the abscissa
// set by the last callback that wrote it.
int DessineDispositifDroit(TSupport& sup, const TDispositifDroit& place)
{
    const auto& R = Dispositif.RayonDioptre;
    const auto& E = Dispositif.EpaisseurDioptre;
    const auto& Dia = Dispositif.DiametreDioptre;
    const int n = NombreLignesDispositif();
    const double total = SommeEpaisseurs(1, n);
    auto reste = [&](int i) { return total - SommeEpaisseurs(1, i); };
    const float s = place.s;
    const int oa = place.Oa;
    int dernier = 0;
    DessineDispositif(
        [&](int i, bool finale) {
            const TColor teinte = place.Eclaircir ? sup.Teinte(TeinteLigne(i)) : TeinteLigne(i);
            const int xe = (finale ? place.Fin : place.Droite) - sup.Pos(reste(i) * s);
            sup.C.Stylo().Couleur = clBlack;
            sup.Element(xe, oa, teinte, R[i], finale ? RayonPlan : R[i + 1], E[i], Dia[i], finale ? Dia[i] : Dia[i + 1],
                        s, EtatCoupes.JointPrecedent, EtatCoupes.JointSuivant);
            dernier = xe;
        },
        [&](int i) {
            const double maximal = Instrument.DiametreMaximalDispositif;
            const int xa = place.Droite - sup.Pos((reste(i) + E[i]) * s);
            if (place.ArretLargeCompte)
                dernier = xa;
            // A stop no narrower than the device's maximal diameter draws no blades. A NaN value
            // fails the test as well.
            if (!(Dia[i] < maximal))
                return;
            const int ouvert = sup.Pos(Dia[i] / 2 * s);
            const int ferme = sup.Pos(maximal / 2 * s);
            LigneArret(sup, xa, oa - ouvert, xa, oa - ferme);
            LigneArret(sup, xa, oa + ouvert, xa, oa + ferme);
            dernier = xa;
        });
    return dernier;
}

void MarqueFoyerResultant(TSupport& sup, int x, int yTexte, int yBoite)
{
    ICanevas& C = sup.C;
    sup.PoliceMarques();
    const int largeur = C.TextWidth("Fr");
    const int gauche = x - largeur / 2;
    C.Stylo().Couleur = clWhite;
    C.Stylo().Style = TStyleStylo::Plein;
    C.Pinceau().Couleur = clWhite;
    C.Pinceau().Style = TStylePinceau::Plein;
    // Blanks a one-letter-high white box behind the label before writing it at yTexte.
    C.Rectangle(gauche, yBoite, gauche + largeur, yBoite + C.TextHeight("F"));
    sup.Texte(gauche, yTexte, "Fr");
}

void DessinePlanDiagonal(TSupport& sup, int x, int oa, double petitCote, double decalage, double epaisseur, float s,
                         TColor teinte)
{
    // A 45-degree flat: its thickness, taken perpendicular to the face, splits equally into x and
    // y, hence the division by root 2. decalage moves the face along the diagonal, so petitCote 40
    // with decalage 2 gives arms of 18 and 22 mm either side of (x, oa).
    const int t = sup.Pos(epaisseur / std::sqrt(2.0) * s);
    const int a = sup.Pos((petitCote / 2 - decalage) * s);
    const int b = sup.Pos((petitCote / 2 + decalage) * s);
    const TPointCanevas coins[] = {{x - a, oa - a}, {x + b, oa + b}, {x + b - t, oa + b + t}, {x - a - t, oa - a + t}};
    sup.C.Stylo().Couleur = clBlack;
    sup.C.Stylo().Style = TStyleStylo::Plein;
    sup.C.Pinceau().Couleur = teinte;
    sup.C.Polygon(coins);
}

int TDispositifDebout::YSommet(const TSupport& sup, int j, double fleche) const
{
    // Vertex j lies the thicknesses of rows j .. N below the image, or below the afocal device's last surface.
    const double reste = Recul + SommeEpaisseurs(1, NombreLignesDispositif()) - SommeEpaisseurs(1, j - 1);
    if (Afocal)
        return Oa - sup.Pos((HauteurAfocale - reste + fleche) * s);
    return YImage + sup.Pos((reste - fleche) * s);
}

void DessineDispositifDebout(TSupport& sup, const TDispositifDebout& d)
{
    const auto& R = Dispositif.RayonDioptre;
    const auto& E = Dispositif.EpaisseurDioptre;
    const auto& Dia = Dispositif.DiametreDioptre;
    DessineDispositif(
        [&](int i, bool dernier) {
            // Face A of element i is vertex i + 1. Its face B lies E[i] s further down, which is
            // where vertex i sits.
            const int y = dernier ? d.YImage - sup.Pos(d.Recul * d.s) : d.YSommet(sup, i + 1, 0);
            sup.ElementVertical(d.X, y, TeinteLigne(i), R[i], dernier ? RayonPlan : R[i + 1], E[i], Dia[i],
                                dernier ? Dia[i] : Dia[i + 1], d.s, EtatCoupes.JointPrecedent, EtatCoupes.JointSuivant);
        },
        [&](int i) {
            const double maximal = Instrument.DiametreMaximalDispositif;
            // Blades are drawn only when the maximal diameter exceeds the stop's opening.
            if (!(maximal > Dia[i]))
                return;
            const int y = d.YSommet(sup, i, 0);
            const int ouvert = sup.Pos(Dia[i] / 2 * d.s);
            const int ferme = sup.Pos(maximal / 2 * d.s);
            LigneArret(sup, d.X - ouvert, y, d.X - ferme, y);
            LigneArret(sup, d.X + ouvert, y, d.X + ferme, y);
        });
}

TPointCanevas PointDebout(const TSupport& sup, const TDispositifDebout& d, int i, const TRayonBord& rayon,
                          TPointCanevas avant, bool flecheSurface1)
{
    // Past the last row, an afocal beam keeps its x and ends at YSortie, while a focal beam
    // converges to the image point.
    if (i > NombreLignesDispositif())
        return d.Afocal ? TPointCanevas{avant.X, d.YSortie} : TPointCanevas{d.X, d.YImage};
    const double h = rayon.Hauteurs[static_cast<std::size_t>(i)];
    // The first surface's sag is left out unless flecheSurface1 asks for it or the device is
    // afocal.
    const double fleche = i == 1 && !flecheSurface1 && !d.Afocal ? 0 : FlecheSphere(Dispositif.RayonDioptre[i], 2 * h);
    return TPointCanevas{d.X - sup.Pos(h * d.s), d.YSommet(sup, i, fleche)};
}

void DessinePorteFilm(TSupport& sup, int x, int oa, float s, double rayon, double focale)
{
    constexpr TColor jaune = 0x00FFFF;
    const double champ = Instrument.DiametreChampPleineLumiere;
    // A curved field is drawn as an element whose back face has radius rayon - focale. Its sag
    // over the field is c - sqrt(c^2 - champ^2/4): with c = 500 and champ = 60, the sag is about
    // 0.9 mm. The thickness is focale/100, or 1.1 times the sag when that is larger.
    const double courbure = rayon - focale;
    const double reste = courbure * courbure - champ * champ / 4;
    sup.C.Stylo().Couleur = 0x008000;
    sup.C.Stylo().Style = TStyleStylo::Plein;
    // A field wider than that sphere's diameter gives a negative `reste` and falls back to the
    // flat holder.
    if (Instrument.ChampCourbe && reste >= 0)
    {
        const double fleche = courbure - std::sqrt(reste);
        const double epaisseur = focale / 100 <= fleche ? 1.1 * fleche : focale / 100;
        const TColor teinte = sup.Teinte(jaune);
        sup.Element(x, oa, teinte, RayonPlan, -courbure, epaisseur, champ, champ, s, false, false);
        return;
    }
    const int h = sup.Pos(champ / 2 * s);
    // The flat holder is a rectangle one third of a line step wide, ending at x and spanning the
    // field's height.
    const int largeur = sup.PasLigne() / 3;
    sup.C.Pinceau().Couleur = jaune;
    sup.C.Rectangle(x - largeur, oa + h, x, oa - h);
}

double TDispositifRenverse::Sommet(int i) const
{
    // Places the vertices so that the last row's far face lies at Image, with vertex i the
    // thicknesses of rows before it further on.
    return Image - SommeEpaisseurs(1, NombreLignesDispositif()) + SommeEpaisseurs(1, i - 1);
}

void DessineDispositifRenverse(TSupport& sup, const TDispositifRenverse& d)
{
    const auto& R = Dispositif.RayonDioptre;
    const auto& E = Dispositif.EpaisseurDioptre;
    const auto& Dia = Dispositif.DiametreDioptre;
    auto x = [&](int i) { return d.Ao - Arrondi(d.Sommet(i) * d.s); };
    DessineDispositif(
        [&](int i, bool dernier) {
            const TColor teinte = sup.Teinte(TeinteLigne(i));
            sup.C.Stylo().Couleur = clBlack;
            // With the light reversed, each element's faces swap and their radii change sign. The
            // last element keeps a plane face B.
            sup.Element(x(i), d.Oa, teinte, dernier ? RayonPlan : -R[i + 1], -R[i], E[i], dernier ? Dia[i] : Dia[i + 1],
                        Dia[i], d.s, EtatCoupes.JointPrecedent, EtatCoupes.JointSuivant);
        },
        [&](int i) { sup.Diaphragme(x(i), Arrondi(Dia[i] / 2 * d.s)); });
}

bool DessineRayonsRenverses(TSupport& sup, const TDispositifRenverse& d)
{
    // No retreat from the flat. The on-screen banner is shown only when messages are not printed.
    TReglesRayonsBord regles;
    regles.RetraitSecondaire = false;
    regles.AvecBandeau = !d.MessagesImprimes;
    regles.Prepare = d.Prepare;
    regles.Trace = d.Trace;
    const TRayonsBord rayons = TraceRayonsBord(regles);
    const auto& R = Dispositif.RayonDioptre;
    const int n = NombreLignesDispositif();
    auto impact = [&](const TRayonBord& rayon) {
        // Impact on the primary, one pixel left of its computed abscissa.
        return TPointCanevas{d.Ao - sup.Pos((d.Fond + rayon.CotePrimaire) * d.s) - 1,
                             d.Oa - sup.Pos(rayon.HauteurPrimaire * d.s)};
    };
    DessineRayonsBord(
        sup, rayons,
        [&](int, const TRayonBord& rayon) {
            return TDebutRayon{{impact(rayon)}, 1, false};
        },
        [&](int i, const TRayonBord& rayon, TPointCanevas) {
            if (i > n)
            {
                // Carries the ray from (ZRayon, XRayon) along its direction cosines to the focal
                // plane. For X = 2, Z = 100, focus 110 and L/N = -0.1, the height is h = 1.
                const double h = rayon.XRayon + (Systeme.PositionFoyer + Systeme.DecalageFoyer - rayon.ZRayon) /
                                                    rayon.NRayon * rayon.LRayon;
                return TPointCanevas{d.XImage, d.Oa - sup.Pos(h * d.s)};
            }
            const double hauteur = rayon.Hauteurs[static_cast<std::size_t>(i)];
            const double z = d.Sommet(i) + FlecheSphere(R[i], 2 * hauteur);
            return TPointCanevas{d.Ao - sup.Pos(z * d.s), d.Oa - sup.Pos(hauteur * d.s)};
        });
    // After an abandoned retreat, the rays drawn so far remain and the caller gets false.
    if (rayons.Issue == TIssueRayonsBord::Abandon)
        return false;
    // Only the outer rays 0 and 2 get incoming light, and only when it is asked for.
    for (int r = 0; r < rayons.Nombre && d.LumiereEntrante; r += 2)
    {
        const TRayonBord& rayon = rayons.Rayons[static_cast<std::size_t>(r)];
        // The incoming light from the start actually traced.
        const TPointCanevas fin = impact(rayon);
        sup.Ligne(sup.Gauche(), d.Oa - sup.Pos(rayon.XDepart * d.s), fin.X, fin.Y, CouleurRouge);
        if (d.ChevronsSurLaLumiere)
            sup.Chevrons(d.XImage / 2, fin.Y, TChevronsImprimes::Proportionnels);
    }
    // Each occulted ray writes its legend at the band's top right corner, so several legends
    // overprint one another.
    if (d.MessagesImprimes)
        for (int r = 0; r < rayons.Nombre; ++r)
        {
            const TRayonBord& rayon = rayons.Rayons[static_cast<std::size_t>(r)];
            if (!rayon.Occulte)
                continue;
            const TBandeau bandeau = LegendeBandeau(rayon.VignettageDispositif, rayon.DansTrouCentral,
                                                    rayon.VignettageSecondaire, Instrument.TypeInstrument);
            if (!bandeau.Visible)
                continue;
            sup.C.Pinceau().Couleur = bandeau.Couleur;
            sup.C.Police().Couleur = clWhite;
            sup.C.TextOut(sup.Droite() - sup.C.TextWidth(bandeau.Legende), sup.Haut(), bandeau.Legende);
            sup.C.Police().Couleur = clBlack;
        }
    return true;
}

std::optional<TImpactMiroir> TraceMarginalMiroir(double hauteur)
{
    TRayon& r = Rayon;
    // Starts the ray parallel to the axis, with direction (0, 0, 1).
    r.ZDepart = 0;
    r.LIncident = 0;
    r.MIncident = 0;
    r.NIncident = 1;
    // A ray of the construction: nothing may stop it before the mirror.
    r.RayonPerdu = false;
    r.EstRayonReference = true;
    TraceAxial(hauteur);
    // A lost ray or a non-finite impact gives no point.
    if (r.RayonPerdu || !std::isfinite(r.HauteurImpactMiroir) || !std::isfinite(r.CoteImpactMiroir))
        return std::nullopt;
    return TImpactMiroir{r.HauteurImpactMiroir, r.CoteImpactMiroir};
}

std::optional<TImpactSecondaire> ImpactSecondaire(double pente, double b, double rayon)
{
    if (!(pente != 0) || !std::isfinite(pente) || !std::isfinite(b) || !std::isfinite(rayon))
        return std::nullopt;
    // Solves t^2 + u^2 = rayon^2 on the line u = t/pente + b, which gives a t^2 + p t + (b^2 -
    // rayon^2) = 0. The larger root is kept. For pente 1, b 0 and rayon root 2, this gives t = u =
    // 1. A zero or non-finite slope, or a negative discriminant, gives no impact.
    const double a = 1 + 1 / (pente * pente);
    const double p = 2 * b / pente;
    const double discriminant = p * p - 4 * a * (b * b - rayon * rayon);
    if (!(discriminant >= 0))
        return std::nullopt;
    const double t = (-p + std::sqrt(discriminant)) / (2 * a);
    const double u = t / pente + b;
    if (!std::isfinite(t) || !std::isfinite(u))
        return std::nullopt;
    return TImpactSecondaire{t, u};
}
