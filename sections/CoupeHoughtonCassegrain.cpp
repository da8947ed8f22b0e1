// The Houghton-Cassegrain's section on screen and on paper. The light runs from the lens group on the left to the
// pierced primary; the secondary sends it back through the hole to the focus or the lens device behind the primary.
// The reference point is the group's first vertex, axial distances running rightwards from it.
#include "sections/CoupeHoughtonCassegrain.h"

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

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr TColor TeinteMiroirDonne = 0xD6D618; // a primary whose thickness is given, drawn flat-backed
constexpr TColor TeinteMiroirSansEpaisseur = 0xFFFFA0; // a primary drawn at the substitute thickness

const std::string TexteTrouTropPetit = " Le trou central est trop petit ";
const std::string TexteSecondaireTropPetit = " Le miroir secondaire est trop petit ";
const std::string TexteEtConflit = " et il y a conflit entre le correcteur et le miroir secondaire ";
const std::string TexteConflit = " Conflit entre le correcteur et le miroir secondaire ";

// The values of one drawing, in millimetres, and the frame.
struct THoughton
{
    double D = 0, Dh = 0, Dm = 0, F1 = 0, R1 = 0, F = 0, p = 0, R2 = 0, Ds = 0, H = 0;
    double Lg = 0, Ld = 0, Ep = 0, Es = 0, sP = 0, sS = 0, L = 0, Hs = 0;
    bool EpaisseurDonnee = false;
    int Ng = 0;
    float s = 0;
    int Ao = 0, Oa = 0, W = 0;
    // What the screen and the paper draw differently, set by the entries: the primary's diameter (on screen a
    // little wider than the set-up's, which is the beam it receives where that is wider than the entrance) and the fill
    // of a flat-backed primary.
    double DiametrePrimaire = 0;
    TColor TeinteDos = clWhite;
};

void Mesure(THoughton& c)
{
    const TInstrument& I = Instrument;
    c.D = I.DiametreEntree;
    c.Dh = I.DiametreUtileHoughton;
    c.Dm = I.DiametreMiroir;
    c.F1 = I.FocalePrimaire;
    c.R1 = I.RayonCourburePrimaire;
    c.F = I.FocaleResultante;
    c.p = I.DistanceFoyerPrimaireSecondaire;
    c.R2 = I.RayonCourbureSecondaire;
    c.Ds = I.DiametreSecondaire;
    c.H = I.DiametreTrouCentral;
    c.Lg = I.DistanceLameMiroir;
    c.Ld = I.DistanceDiaphragmeMiroir;
    c.Ng = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    c.L = I.LongueurInstrument;
    c.Hs = I.EncombrementLateral;
    const TPrimaireDessine primaire = PrimaireDessine(c.L);
    c.EpaisseurDonnee = primaire.EpaisseurDonnee;
    c.Ep = primaire.Epaisseur;
    c.Es = I.EpaisseurSecondaireDessin;
    c.sP = FlecheSphere(c.R1, c.Dm);
    c.sS = FlecheSphere(c.R2, c.Ds);
}

// What the marginal ray on the axis from the entrance's rim tells the drawing.
struct TMarginal
{
    bool CoupeGroupe = false; // the group's edge stopped it
    bool ManqueSecondaire = false;
};

TMarginal TraceMarginal(double demiEntree)
{
    TRayon& r = Rayon;
    r.ManqueSecondaire = false;
    TraceAxialOcculte(demiEntree);
    return {r.ArretGroupe, r.ManqueSecondaire};
}

// The axial places of the drawing, in pixels (dots).
struct TPlaces
{
    int Dos = 0; // the primary's back
    int Droite = 0; // the drawing's right end, where the device ends
    int F1 = 0; // the primary's focus
    int Image = 0;
    int S0 = 0; // the secondary's vertex
};

TPlaces Places(const TSupport& sup, const THoughton& c)
{
    const float s = c.s;
    TPlaces x;
    x.Dos = c.Ao + sup.Pos((c.Lg + c.Ep) * s);
    x.Droite = c.Ao + Arrondi(c.L * s);
    x.F1 = x.Dos - sup.Pos((c.Ep + c.F1) * s);
    x.Image = c.Ao + sup.Pos((c.Ld + Instrument.DegagementFoyer + Systeme.DecalageFoyer) * s);
    x.S0 = x.Dos - sup.Pos((c.Ep + c.F1 - Instrument.DistanceSecondaireFoyer) * s);
    return x;
}

void DessinePrimaire(TSupport& sup, const THoughton& c, const TPlaces& x)
{
    const double diametre = c.DiametrePrimaire;
    sup.C.Stylo().Couleur = clBlack;
    if (c.Ep > c.sP)
        sup.MiroirPerce(x.Dos, c.Oa, c.TeinteDos, -c.R1, RayonPlan, c.Ep, diametre, diametre, c.H, c.s);
    else
        sup.MiroirPerce(x.Dos + sup.Pos(c.sP * c.s), c.Oa, sup.Teinte(Instrument.TeinteMiroirs), -c.R1, -c.R1, c.Ep,
                        diametre, diametre, c.H, c.s);
}

void DessineSecondaire(TSupport& sup, const THoughton& c, const TPlaces& x)
{
    const TColor teinte = sup.Teinte(Instrument.TeinteMiroirs);
    sup.C.Stylo().Couleur = clBlack;
    // Face A, the mirror, looks towards the primary; a blank thinner than its sag is a shell.
    sup.Element(x.S0, c.Oa, teinte, c.Es > c.sS ? RayonPlan : -c.R2, -c.R2, c.Es, c.Ds, c.Ds, c.s, false, false);
}

// Where the beam from the primary's rim towards its focus meets the secondary's sphere, height in pixels above the
// axis; nothing when it misses the sphere.
std::optional<TPointCanevas> ImpactMarginal(const TSupport& sup, const THoughton& c, const TPlaces& x)
{
    const std::optional<TImpactSecondaire> impact = ImpactSecondaire(c.Dh / 2 / (c.F1 - c.sP), c.R2 - c.p, c.R2);
    if (!impact)
        return std::nullopt;
    return TPointCanevas{x.F1 + sup.Pos((c.p - c.R2 + impact->Cote) * c.s), sup.Pos(impact->Hauteur * c.s)};
}

// The size and conflict checks: the colour of the beam behind the secondary and the two messages.
struct TAvertissements
{
    TColor Faisceau = CouleurRouge;
    bool TrouTropPetit = false;
    std::string Gauche; // the secondary's message, the conflict's, or both
};

bool TrouTropPetit(const THoughton& c, double degagement)
{
    return c.F > 1 && degagement / c.F * c.D > c.H;
}

TAvertissements Avertissements(const THoughton& c)
{
    TAvertissements a;
    if (TrouTropPetit(c, Instrument.FinDispositif))
    {
        a.Faisceau = CouleurVertClair;
        a.TrouTropPetit = true;
    }
    if (c.Ds < c.p * c.D / c.F1)
    {
        a.Faisceau = CouleurBleuCiel;
        a.Gauche = TexteSecondaireTropPetit;
    }
    // The secondary's back reaches past the group's last surface.
    if (Groupe.CentreGroupe[0] - c.R2 + Instrument.EpaisseurSecondaire > Instrument.DistanceApresGroupe)
    {
        if (a.Faisceau == CouleurBleuCiel)
            a.Gauche += TexteEtConflit;
        else
        {
            a.Gauche = TexteConflit;
            a.Faisceau = CouleurBleuCiel;
        }
    }
    return a;
}

// A message written white on its colour, no box around it.
void EcritAvertissement(TSupport& sup, int x, int y, const std::string& texte, TColor fond)
{
    sup.C.Pinceau().Couleur = fond;
    sup.C.Pinceau().Style = TStylePinceau::Plein;
    sup.C.Police().Couleur = clWhite;
    sup.C.TextOut(x, y, texte);
    sup.C.Police().Couleur = clBlack;
}

// The messages at the band's top corners, their text's top at y.
void EcritAvertissements(TSupport& sup, const TAvertissements& a, int y)
{
    ICanevas& C = sup.C;
    sup.PoliceMarques();
    if (a.TrouTropPetit)
        EcritAvertissement(sup, sup.Droite() - C.TextWidth(TexteTrouTropPetit), y, TexteTrouTropPetit, CouleurOrange);
    if (!a.Gauche.empty())
        EcritAvertissement(sup, sup.Gauche(), y, a.Gauche, CouleurFuchsia);
}

// The three edge rays from the secondary through the device to the image, an afocal one ending at xAfocal; false
// when a ray needed too many steps and the drawing stops.
bool DessineRayons(TSupport& sup, const THoughton& c, const TPlaces& x, const std::optional<TPointCanevas>& secondaire,
                   int xAfocal)
{
    TReglesRayonsBord regles;
    // On paper too the banner is set as on screen.
    regles.AvecBandeau = true;
    const TRayonsBord rayons = TraceRayonsBord(regles);
    const auto& R = Dispositif.RayonDioptre;
    const auto& E = Dispositif.EpaisseurDioptre;
    const int n = NombreLignesDispositif();
    const double total = SommeEpaisseurs(1, n);
    const bool afocal = Validite.SystemeAfocal;
    const int largeur = sup.C.Largeur();
    DessineRayonsBord(
        sup, rayons,
        [&](int k, const TRayonBord&) {
            TDebutRayon debut;
            if (secondaire)
                debut = {{TPointCanevas{secondaire->X, c.Oa - k * secondaire->Y}}, 1, true};
            return debut;
        },
        [&](int i, const TRayonBord& rayon, TPointCanevas avant) {
            if (i > n)
            {
                if (afocal)
                    return TPointCanevas{std::min(xAfocal, largeur - 1), avant.Y};
                const double h = rayon.XRayon + (Systeme.PositionFoyer + Systeme.DecalageFoyer - rayon.ZRayon) /
                                                    rayon.NRayon * rayon.LRayon;
                return TPointCanevas{std::min(avant.X + Arrondi(E[n] * c.s), largeur - 1), c.Oa - Arrondi(h * c.s)};
            }
            const double h = rayon.Hauteurs[static_cast<std::size_t>(i)];
            const double q = total - SommeEpaisseurs(1, i - 1);
            return TPointCanevas{x.Droite - Arrondi((q - FlecheSphere(R[i], 2 * h)) * c.s), c.Oa - Arrondi(h * c.s)};
        });
    return rayons.Issue != TIssueRayonsBord::Abandon;
}

// What the drawing up to the device leaves for the rest: the places, the marginal ray's hit on the secondary and
// the size checks.
struct TCorps
{
    TPlaces x;
    std::optional<TPointCanevas> Secondaire;
    TAvertissements Avertissements;
};

// The mirrors, the group and the beam through it to the secondary, the size messages with their text's top at
// yMessages.
TCorps DessineCorps(TSupport& sup, THoughton& c, const TMarginal& marginal, int yMessages)
{
    const TInstrument& I = Instrument;
    FixeRepere(c.s, c.Ao, c.Oa, c.L, c.Hs);
    TCorps corps;
    const TPlaces& x = corps.x = Places(sup, c);
    const float s = c.s;

    DessinePrimaire(sup, c, x);
    DessineGroupe(sup, c.Ao, c.Oa, s);
    DessineSecondaire(sup, c, x);
    DessineFaisceauGroupe(sup, c.Ao, c.Oa, s, c.Lg, marginal.CoupeGroupe);
    const int xP = x.Dos - sup.Pos((c.Ep + I.ImpactPrimaire[2]) * s);
    const int yP = sup.Pos(I.ImpactPrimaire[0] * s);
    corps.Secondaire = ImpactMarginal(sup, c, x);

    corps.Avertissements = Avertissements(c);
    EcritAvertissements(sup, corps.Avertissements, yMessages);
    // A rim ray that misses the secondary's sphere leaves out the lines to and from it.
    if (corps.Secondaire)
        for (const int signe : {-1, 1})
            sup.Trait(xP, c.Oa + signe * yP, corps.Secondaire->X, c.Oa + signe * corps.Secondaire->Y, CouleurRouge);
    return corps;
}

// The device and its edge rays, an afocal one ending at xAfocal, or without a device the beam from the secondary to
// the image in `couleur`; false when an edge ray was given up and the drawing stopped.
bool DessineSuite(TSupport& sup, const THoughton& c, const TCorps& corps, int xAfocal, TColor couleur)
{
    const TPlaces& x = corps.x;
    if (Validite.DispositifPresent)
    {
        DessineDispositifDroit(sup, {.Droite = x.Droite, .Fin = x.Droite, .Oa = c.Oa, .s = c.s});
        return DessineRayons(sup, c, x, corps.Secondaire, xAfocal);
    }
    if (corps.Secondaire)
        for (const int signe : {-1, 1})
            sup.Trait(x.Image, c.Oa, corps.Secondaire->X, c.Oa + signe * corps.Secondaire->Y, couleur);
    return true;
}

// The section on screen once the frame is fitted; false when an edge ray was given up and the drawing stopped.
bool DessineAuRepere(TSupport& sup, THoughton& c, const TMarginal& marginal)
{
    const TCorps corps = DessineCorps(sup, c, marginal, 2);
    const TPlaces& x = corps.x;
    if (!DessineSuite(sup, c, corps, x.Droite + 20, corps.Avertissements.Faisceau))
        return false;
    const bool afocal = Validite.SystemeAfocal;
    sup.Axe(c.Oa);
    if (!afocal)
        sup.PlanFocal(x.Image);
    if (!Validite.DispositifPresent)
        sup.Texte(x.Image + 5, c.Oa - 16, "F");
    if (!afocal)
        sup.CarreFoyer(x.Image, c.Oa);
    const int hc = c.Ng > 0 ? Arrondi(Rayon.HauteurImpactGroupe[static_cast<std::size_t>(c.Ng)] * c.s) : 0;
    for (const int signe : {-1, 1})
        sup.Chevrons(x.S0, c.Oa + signe * hc);
    MontreBandeauCorrecteur(marginal.CoupeGroupe, c.Ao);
    return true;
}

// The section on paper: the beam to the image light sky blue when the marginal ray missed the secondary and orange
// when the hole is too small for the image's clearance; the marks only where the text clears the band's left margin;
// no chevrons; the corrector's edge printed at the band's top left.
bool ImprimeAuRepere(TSupport& sup, THoughton& c, const TMarginal& marginal)
{
    const TInstrument& I = Instrument;
    const int p = EtatFiche.ImpressionEtat.PasLigneImpression;
    const TCorps corps = DessineCorps(sup, c, marginal, EtatFiche.MiseEnPage.OrdonneeCourante + 2 * p / 10);
    const TPlaces& x = corps.x;
    TColor couleur = corps.Avertissements.Faisceau;
    if (marginal.ManqueSecondaire)
        couleur = CouleurBleuCiel;
    if (TrouTropPetit(c, I.DegagementFoyer))
        couleur = CouleurOrange;
    if (!DessineSuite(sup, c, corps, sup.Droite(), couleur))
        return false;
    const bool afocal = Validite.SystemeAfocal;
    sup.Axe(c.Oa);
    if (!afocal)
        sup.PlanFocal(x.Image);
    sup.PoliceMarques();
    const int xF = x.Image + p / 4;
    if (xF > EtatFiche.ImpressionEtat.MargeImpression + sup.C.TextWidth("M"))
    {
        if (!Validite.DispositifPresent)
            sup.Texte(xF, c.Oa - p, "F");
        if (!afocal)
            sup.CarreFoyer(x.Image, c.Oa);
    }
    if (marginal.CoupeGroupe)
        ImprimeMessageCorrecteur(sup.C);
    return true;
}

// A first group face hollow towards the sky moves the drawing right by its sag, so that its rim stands at the origin.
int DecalageGroupe(const TSupport& sup, float s)
{
    if (!(Groupe.RayonGroupe[1] < 0))
        return 0;
    return sup.Pos(FlecheSphere(Groupe.RayonGroupe[1], Groupe.DiametreGroupe[1]) * s);
}

} // namespace

void DessineCoupeHoughtonCassegrain(ICanevas& dessin)
{
    // The checks do not read the mirror's diameter; the solve does.
    if (!OuvreBandeEcran(dessin))
        return;
    ResoutEnUneCouleur();
    THoughton c;
    Mesure(c);
    // The solve may have found the design wanting: nothing of it is drawn then.
    if (!PorteCoupeOuverte())
    {
        EcritRefus(dessin, TexteDonneesIncompletes);
        return;
    }
    const TMarginal marginal = TraceMarginal(c.D / 2);

    c.W = dessin.Largeur();
    if (!(c.L > 0) || !(c.Hs > 0) || c.W <= 40)
        return;
    c.DiametrePrimaire = 1.005 * c.Dm;
    c.TeinteDos = c.EpaisseurDonnee ? TeinteMiroirDonne : TeinteMiroirSansEpaisseur;
    TSupport sup = TSupport::SurEcran(dessin);
    if (c.Hs / c.L > 310.0 / (c.W - 40))
    {
        c.s = static_cast<float>(310 / c.Hs);
        c.Ao = Arrondi(c.W - c.L * c.s) / 2;
    }
    else
    {
        c.s = static_cast<float>((c.W - 40) / c.L);
        c.Ao = 20;
    }
    c.Oa = 175;
    c.Ao -= DecalageGroupe(sup, c.s);
    DessineAuRepere(sup, c, marginal);
}

void ImprimeCoupeHoughtonCassegrain(ICanevas& canevas)
{
    // The checks do not read the mirror's diameter; the solve does.
    if (!OuvreBandeImprimee(canevas))
        return;
    ResoutEnUneCouleur();
    THoughton c;
    Mesure(c);
    if (!PorteCoupeOuverte())
    {
        TermineBandeImprimee();
        return;
    }
    const TMarginal marginal = TraceMarginal(c.D / 2);

    c.W = canevas.Largeur();
    const int m = canevas.TextWidth("M");
    const int bande = EtatCoupes.HauteurBandeImprimee;
    const int hauteurUtile = bande - 2 * m;
    const int largeurUtile = c.W - 3 * (EtatFiche.ImpressionEtat.MargeImpression + m);
    if (c.L > 0 && c.Hs > 0 && hauteurUtile > 0 && largeurUtile > 0)
    {
        TSupport sup = TSupport::SurPapier(canevas);
        c.DiametrePrimaire = c.Dm;
        c.TeinteDos = sup.Teinte(Instrument.TeinteMiroirs);
        c.s = static_cast<float>(c.Hs / c.L > static_cast<double>(hauteurUtile) / largeurUtile ? hauteurUtile / c.Hs
                                                                                               : largeurUtile / c.L);
        c.Oa = EtatFiche.MiseEnPage.OrdonneeCourante + bande / 2;
        c.Ao = Tronque(c.W - c.L * c.s) / 2 - DecalageGroupe(sup, c.s);
        ImprimeAuRepere(sup, c, marginal);
    }
    PoliceImpression(canevas, 9, false);
    TermineBandeImprimee();
}
