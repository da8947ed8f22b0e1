// The Lurie-Houghton's section on screen and on paper. The light runs from the lens group on the left to the
// primary on the right; the flat folds the beam up to a side focus where the device stands upright. On screen the
// reference point is the group's first vertex, 20 pixels from the left edge, axial distances running rightwards; on
// paper it is the primary's back and the drawing is centred.
#include "sections/CoupeLurieHoughton.h"

#include "optics/ContexteVue.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/TraceRayon.h"
#include "sections/Cadre.h"
#include "sections/EtatCoupes.h"
#include "sections/Primitives.h"
#include "sections/RayonsBord.h"
#include "sections/Support.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

#include <cmath>
#include <optional>

namespace {

constexpr TColor TeinteMiroirDonne = 0xD6D618; // a mirror whose thickness is given
constexpr TColor TeinteMiroirSansEpaisseur = 0xFFFFA0; // a primary without a thickness of its own
constexpr int GaucheEcran = 20; // the group's first vertex on screen

const std::string TextePlanTropPetit = " Le miroir plan est trop petit ";
const std::string TexteTrou = " Le faisceau est interrompu par le bord du trou central ";
const std::string TexteDispositif = " Le faisceau est interrompu par le bord du dispositif dioptrique ";

// The values of one drawing, in millimetres, and the frame.
struct TLurieHoughton
{
    double D = 0, Dm = 0, R = 0, F1 = 0, d = 0, ds = 0, Lc = 0, PF = 0;
    double Ep = 0, Es = 0, sDm = 0;
    bool EpaisseurDonnee = false;
    double L = 0, H = 0;
    int N = 0;
    float s = 0;
    int Oa = 0;
    int X0 = 0; // the group's first vertex
    int XDos = 0; // the primary's back
};

void Mesure(TLurieHoughton& c)
{
    const TInstrument& I = Instrument;
    c.D = I.DiametreEntree;
    c.Dm = I.DiametreMiroir;
    c.R = I.RayonCourburePrimaire;
    c.F1 = I.FocalePrimaire;
    c.d = I.DistanceSecondaireFoyer;
    c.ds = I.DiametreSecondaire;
    c.Lc = I.DistanceLameMiroir;
    c.PF = Systeme.PositionFoyer;
    c.N = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    c.L = I.LongueurInstrument;
    c.H = I.EncombrementLateral;
    const TPrimaireDessine primaire = PrimaireDessine(c.L);
    c.EpaisseurDonnee = primaire.EpaisseurDonnee;
    c.Ep = primaire.Epaisseur;
    c.Es = I.EpaisseurSecondaire;
    c.sDm = FlecheSphere(c.R, c.Dm);
}

void DessinePrimaire(TSupport& sup, const TLurieHoughton& c, TColor teinte)
{
    sup.C.Stylo().Couleur = clBlack;
    sup.Element(c.XDos, c.Oa, teinte, -c.R, c.Ep > c.sDm ? RayonPlan : -c.R, c.Ep, c.Dm, c.Dm, c.s, false, false);
}

// The folded focus, on the flat's axis point xF and yF above the axis, and the image yI on the folded axis.
struct TFoyerPlie
{
    int xF = 0, yF = 0, yI = 0;
};

TFoyerPlie FoyerPlie(const TSupport& sup, const TLurieHoughton& c)
{
    const float s = c.s;
    return {c.XDos - sup.Pos((c.Ep + c.PF - c.d) * s), c.Oa - sup.Pos(c.d * s),
            c.Oa - sup.Pos((c.d + Systeme.DecalageFoyer) * s)};
}

// The flat at 45 degrees through the axis point xF; a mirror faster than f/0.5 has none.
void DessinePlan(TSupport& sup, const TLurieHoughton& c, int xF, TColor teinte)
{
    const double denominateur = 4 * std::pow((c.F1 - c.sDm) / c.D, 2) - 1;
    if (c.Es > 1e-6 && denominateur > 0)
        DessinePlanDiagonal(sup, xF, c.Oa, c.ds, c.d / denominateur, c.Es, c.s, teinte);
}

// The point where the ray from height h at axial position z (mm from the primary's vertex, heights upwards) to the
// focus `foyer` on the axis meets the flat's line, d before that focus at 45 degrees. Nothing when it cannot be
// found.
std::optional<TPointCanevas> PointPlan(const TSupport& sup, const TLurieHoughton& c, double foyer, double h, double z)
{
    const double k = h / (foyer - z);
    const double zPlan = foyer - c.d / (1 + k);
    const double hPlan = c.d - c.d / (1 + k);
    if (!std::isfinite(zPlan) || !std::isfinite(hPlan))
        return std::nullopt;
    return TPointCanevas{c.XDos - sup.Pos((zPlan + c.Ep) * c.s), c.Oa - sup.Pos(hPlan * c.s)};
}

// The beam the primary reflects: from its hits (above and below the axis) to the flat's line, the smallest flat
// that passes it, and the colour of the folded beam.
struct TFaisceauReflechi
{
    TPointCanevas ImpactHaut{}, ImpactBas{};
    std::optional<TPointCanevas> Haut, Bas;
    double Minimal = 0;
    TColor Couleur = CouleurRouge;
};

// A defined flat smaller than the beam: the box at the band's top right, and the folded beam light sky blue.
void SignalePlan(TSupport& sup, const TLurieHoughton& c, TFaisceauReflechi& f)
{
    if (!(c.ds < f.Minimal && Validite.SecondaireDefini))
        return;
    f.Couleur = CouleurBleuCiel;
    sup.BoiteTaille(TextePlanTropPetit, CouleurFuchsia,
                    {.Elargissement = 1, .DecalageTexte = 1, .Gras = true, .TexteAuSeizieme = true});
}

// The drawing up to the flat, alike on both media but for its values: the primary, the flat, the lens group with
// the marginal beam through it (its last segment light sky blue when the group's edge cut it), the flat's size box,
// then the reflected beam from the primary's hits to the flat, red, and without a device on to the focus in the
// folded beam's colour.
void DessineJusquAuPlan(TSupport& sup, const TLurieHoughton& c, const TFoyerPlie& f, TColor teintePrimaire,
                        TColor teintePlan, bool coupe, TFaisceauReflechi& reflechi)
{
    DessinePrimaire(sup, c, teintePrimaire);
    DessinePlan(sup, c, f.xF, teintePlan);
    DessineGroupe(sup, c.X0, c.Oa, c.s);
    DessineFaisceauGroupe(sup, c.X0, c.Oa, c.s, c.Lc, coupe);
    SignalePlan(sup, c, reflechi);
    if (!reflechi.Haut || !reflechi.Bas)
        return;
    const TPointCanevas haut = *reflechi.Haut, bas = *reflechi.Bas;
    sup.Trait(reflechi.ImpactHaut.X, reflechi.ImpactHaut.Y, haut.X, haut.Y, CouleurRouge);
    sup.Trait(reflechi.ImpactBas.X, reflechi.ImpactBas.Y, bas.X, bas.Y, CouleurRouge);
    if (Validite.DispositifPresent)
        return;
    sup.Trait(haut.X, haut.Y, f.xF, f.yF, reflechi.Couleur);
    sup.Trait(f.xF, f.yF, bas.X, bas.Y, reflechi.Couleur);
}

// The chevrons on the marginal beam between the flat and the primary, at the height the group's last surface left
// it, upper one first.
void DessineChevrons(TSupport& sup, const TLurieHoughton& c, int x, double hauteur)
{
    for (const int signe : {-1, 1})
        sup.Chevrons(x, c.Oa + signe * Arrondi(hauteur * c.s), TChevronsImprimes::Symetriques);
}

// The device standing on the folded axis, an afocal one rising to the band's top.
TDispositifDebout DispositifDebout(const TSupport& sup, const TLurieHoughton& c, const TFoyerPlie& f)
{
    return {f.xF,
            f.yI,
            c.Oa,
            c.s,
            Validite.SystemeAfocal,
            Instrument.EncombrementLateral - c.D / 2,
            sup.Haut() + sup.RetraitBord()};
}

// The device and its edge rays from the flat points, traced by `regles`; false when a ray needed too many steps.
bool DessineDispositifEtRayons(TSupport& sup, const TDispositifDebout& debout, const TReglesRayonsBord& regles,
                               const TFaisceauReflechi& reflechi, TRayonsBord& traces)
{
    DessineDispositifDebout(sup, debout);
    traces = TraceRayonsBord(regles);
    const int epaisseur = sup.C.Stylo().Epaisseur;
    sup.StyloRayons();
    DessineRayonsBord(
        sup, traces,
        [&](int k, const TRayonBord&) {
            return TDebutRayon{{k < 0 ? *reflechi.Bas : *reflechi.Haut}, 1, true};
        },
        [&](int i, const TRayonBord& rayon, TPointCanevas avant) {
            return PointDebout(sup, debout, i, rayon, avant, false);
        });
    sup.C.Stylo().Epaisseur = epaisseur;
    return traces.Issue != TIssueRayonsBord::Abandon;
}

// The screen's reflected beam: from the marginal trace's hit on the primary towards the traced focus. Its minimum
// is kept for the sheet.
TFaisceauReflechi FaisceauEcran(const TSupport& sup, const TLurieHoughton& c, double hp, double zp)
{
    const float s = c.s;
    TFaisceauReflechi f;
    f.ImpactHaut = {c.X0 + sup.Pos((c.Lc - zp) * s), c.Oa - sup.Pos(hp * s)};
    f.ImpactBas = {f.ImpactHaut.X, c.Oa + sup.Pos(hp * s)};
    f.Haut = PointPlan(sup, c, c.PF, hp, zp);
    f.Bas = PointPlan(sup, c, c.PF, -hp, zp);
    const double sh = FlecheSphere(c.R, 2 * hp);
    const double minimal = 2 * c.d * hp * (1 / (2 * (c.PF - sh + hp)) + 1 / (2 * (c.PF - sh - hp)));
    f.Minimal = std::isfinite(minimal) ? static_cast<float>(minimal) : 0.0f;
    return f;
}

// The paper's reflected beam, from the two stored edge paths' hits on the primary towards the primary's own focus:
// each line runs from its height on the mirror's vertex plane, the path from below the axis rising above it. Its
// minimum is the paper's own.
TFaisceauReflechi FaisceauImprime(const TSupport& sup, const TLurieHoughton& c)
{
    const float s = c.s;
    const TPointTrajet negatif = EtatCoupes.TrajetBordNegatif[3];
    const TPointTrajet positif = EtatCoupes.TrajetBordPositif[3];
    TFaisceauReflechi f;
    f.Haut = PointPlan(sup, c, c.F1, -negatif.X, 0);
    f.Bas = PointPlan(sup, c, c.F1, -positif.X, 0);
    const int xImpact = c.XDos - sup.Pos((negatif.Z + c.Ep) * s);
    f.ImpactHaut = {xImpact, c.Oa + sup.Pos(negatif.X * s)};
    f.ImpactBas = {xImpact, c.Oa - sup.Pos(negatif.X * s)};
    const double largeur = static_cast<double>(positif.X) - negatif.X;
    const double sh = FlecheSphere(c.R, largeur);
    f.Minimal = largeur * c.d * (1 / (2 * (c.F1 - sh) + largeur) + 1 / (2 * (c.F1 - sh) - largeur));
    return f;
}

} // namespace

void DessineCoupeLurieHoughton(ICanevas& dessin)
{
    const TInstrument& I = Instrument;
    if (!OuvreBandeEcran(dessin))
        return;
    ResoutEnUneCouleur();
    TLurieHoughton c;
    Mesure(c);
    const TColor teintePrimaire = c.EpaisseurDonnee ? TeinteMiroirDonne : TeinteMiroirSansEpaisseur;

    const TRayon& r = Rayon;
    TraceAxialOcculte(c.D / 2);
    const bool coupe = r.ArretGroupe;
    const double hp = I.ImpactPrimaire[0];
    const double zp = I.ImpactPrimaire[2];
    // The group's last heights, for the chevrons drawn after the edge rays have traced again.
    const double hauteurSortie = c.N > 0 ? r.HauteurImpactGroupe[c.N] : hp;

    const int largeur = dessin.Largeur();
    if (!(c.L > 0) || !(c.H > 0) || largeur <= 40)
        return;
    c.s = static_cast<float>(c.H / c.L > 330.0 / (largeur - 20) ? 310 / c.H : (largeur - 40) / c.L);
    c.Oa = HauteurBande - (HauteurBande - Arrondi(c.H * c.s)) / 2 - Arrondi(c.D / 2 * c.s);
    c.X0 = GaucheEcran;
    FixeRepere(c.s, c.X0, c.Oa, c.L, c.H);
    TSupport sup = TSupport::SurEcran(dessin);
    c.XDos = c.X0 + sup.Pos((c.Lc + c.Ep) * c.s);
    const TFoyerPlie f = FoyerPlie(sup, c);

    TFaisceauReflechi reflechi = FaisceauEcran(sup, c, hp, zp);
    DessineJusquAuPlan(sup, c, f, teintePrimaire, TeinteMiroirDonne, coupe, reflechi);

    const bool dispositif = Validite.DispositifPresent;
    const bool afocal = Validite.SystemeAfocal;
    if (dispositif && reflechi.Haut && reflechi.Bas)
    {
        TReglesRayonsBord regles;
        regles.OcculteParGroupe = true;
        regles.SecondaireTropPetit = c.ds < reflechi.Minimal;
        TRayonsBord traces;
        if (!DessineDispositifEtRayons(sup, DispositifDebout(sup, c, f), regles, reflechi, traces))
            return;
    }
    if (!dispositif)
        sup.Texte(f.xF + 5, f.yF <= 20 ? f.yF : f.yF - 16, "F");
    if (!afocal)
        sup.CarreFoyer(f.xF, f.yI);
    sup.Axe(c.Oa);
    // The folded beam's axis runs the band's height for an afocal system too.
    sup.PlanFocal(f.xF);
    if (!afocal)
        sup.AxeCourt(f.xF, f.yI);
    DessineChevrons(sup, c, f.xF + 50, hauteurSortie);
    MontreBandeauCorrecteur(coupe, GaucheEcran);
}

void ImprimeCoupeLurieHoughton(ICanevas& canevas)
{
    const TInstrument& I = Instrument;
    const int hbi = EtatFiche.ImpressionEtat.HauteurBlocImprime;
    if (!Validite.InstrumentValide)
    {
        EtatCoupes.HauteurBandeImprimee = hbi;
        TermineBandeImprimee();
        return;
    }
    if (!OuvreBandeImprimee(canevas))
        return;

    TRayon& r = Rayon;
    TraceEnVert();
    r.EstRayonReference = true;
    PrepareSysteme();
    // The two edge traces keep their hits on the primary; the first tells whether the corrector stopped the ray,
    // at a surface it missed or outside a surface's aperture, as the screen's banner does.
    TraceAxial(-I.DiametreEntree / 2);
    EtatCoupes.TrajetBordNegatif[3] = {static_cast<float>(I.ImpactPrimaire[0]),
                                       static_cast<float>(I.ImpactPrimaire[2])};
    bool bloque = r.ArretGroupe;
    for (int j = 1; j <= std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe); ++j)
        bloque = bloque || r.RayonBloqueGroupe[static_cast<std::size_t>(j)];
    TraceAxial(I.DiametreEntree / 2);
    EtatCoupes.TrajetBordPositif[3] = {static_cast<float>(I.ImpactPrimaire[0]),
                                       static_cast<float>(I.ImpactPrimaire[2])};
    TLurieHoughton c;
    Mesure(c);
    // The third trace, whose state the beam through the group and the chevrons use.
    TraceAxial(c.D / 2);
    const bool coupe = r.ArretGroupe;

    const int largeur = canevas.Largeur();
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int m = canevas.TextWidth("M");
    const int hauteurUtile = EtatCoupes.HauteurBandeImprimee - 3 * m;
    const int largeurUtile = largeur - 2 * (marge + m);
    if (!(c.L > 0) || !(c.H > 0) || hauteurUtile <= 0 || largeurUtile <= 0)
    {
        TermineBandeImprimee();
        return;
    }
    c.s = static_cast<float>(c.H / c.L > static_cast<double>(hauteurUtile) / largeurUtile ? hauteurUtile / c.H
                                                                                          : largeurUtile / c.L);
    const int bande = EtatCoupes.HauteurBandeImprimee;
    const int oc = EtatFiche.MiseEnPage.OrdonneeCourante;
    c.Oa = oc + bande - (bande - Tronque(c.H * c.s) - (3 * m) / 2) / 2 - Tronque(c.D / 2 * c.s);
    c.XDos = largeur - (largeur - Tronque(c.L * c.s)) / 2;
    c.X0 = c.XDos - Tronque(c.L * c.s);
    FixeRepere(c.s, c.XDos, c.Oa, c.L, c.H);
    TSupport sup = TSupport::SurPapier(canevas);
    const TFoyerPlie f = FoyerPlie(sup, c);
    const TColor teinteMiroirs = sup.Teinte(I.TeinteMiroirs);
    const int p = EtatFiche.ImpressionEtat.PasLigneImpression;

    TFaisceauReflechi reflechi = FaisceauImprime(sup, c);
    DessineJusquAuPlan(sup, c, f, teinteMiroirs, teinteMiroirs, coupe, reflechi);
    const double hauteurSortie = c.N > 0 ? r.HauteurImpactGroupe[c.N] : I.ImpactPrimaire[0];
    // The primary again over the beam, then the chevrons a tenth of the way from the flat to the focus.
    DessinePrimaire(sup, c, teinteMiroirs);
    DessineChevrons(sup, c, f.xF + Tronque(0.1 * (c.PF - c.d) * c.s), hauteurSortie);

    const bool dispositif = Validite.DispositifPresent;
    const bool afocal = Validite.SystemeAfocal;
    if (dispositif && reflechi.Haut && reflechi.Bas)
    {
        // Every vertex stands the last surface's sag further from the image when that face bulges towards it.
        TDispositifDebout debout = DispositifDebout(sup, c, f);
        const int n = NombreLignesDispositif();
        if (Dispositif.RayonDioptre[n] > 0)
            debout.Recul = FlecheSphere(Dispositif.RayonDioptre[n], Dispositif.DiametreDioptre[n]);
        TReglesRayonsBord regles;
        regles.SecondaireTropPetit = c.ds < reflechi.Minimal;
        TRayonsBord traces;
        const bool fini = DessineDispositifEtRayons(sup, debout, regles, reflechi, traces);
        // Each cut ray sets the screen's banner, at the drawing's left: the device's edge or the central hole.
        for (int k = 0; k < traces.Nombre; ++k)
        {
            const TRayonBord& rayon = traces.Rayons[static_cast<std::size_t>(k)];
            if (!rayon.Occulte)
                continue;
            TBandeau bandeau;
            if (rayon.VignettageDispositif)
                bandeau = {TexteDispositif, CouleurFuchsia, true};
            else if (rayon.DansTrouCentral)
                bandeau = {TexteTrou, CouleurRouge, true};
            bandeau.Place.Gauche = 0;
            MontreBandeau(bandeau);
        }
        if (!fini)
        {
            TermineBandeImprimee();
            return;
        }
    }

    // The marks only where their text clears the band's left margin; no folded axis for an afocal system.
    sup.PoliceMarques();
    const int xTexte = f.xF + p / 2;
    if (xTexte > marge + m)
    {
        if (!dispositif)
            sup.Texte(xTexte, f.yF - p, "F");
        if (!afocal)
            sup.CarreFoyer(f.xF, f.yI);
    }
    if (!afocal)
        sup.AxeCourt(f.xF, f.yI);
    sup.Axe(c.Oa);
    if (!afocal)
        sup.PlanFocal(f.xF);
    if (bloque)
        ImprimeMessageCorrecteur(canevas);
    TermineBandeImprimee();
}
