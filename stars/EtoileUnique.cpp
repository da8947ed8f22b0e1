// The single-star view on screen and on paper.
#include "stars/EtoileUnique.h"

#include <algorithm>
#include <atomic>
#include <numbers>
#include <thread>
#include <vector>

#include "optics/Arrondis.h"
#include "optics/Diffraction.h"
#include "optics/Eclairement.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "platform/Bip.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "sections/CoupeMaksutov.h"
#include "stars/EtatEtoiles.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double MinuteArc = Pi / 10800.0;
constexpr TColor VertFonce = 0x008000;

// A transverse inset as the canvas draws it, its right and bottom edges excluded.
struct TEncart
{
    int Gauche = 0;
    int Haut = 0;
    int Droite = 0;
    int Bas = 0;
    // Its curve's axis, halfway across.
    int AxeHorizontal() const { return Bas - (Bas - Haut) / 2; }
    int AxeVertical() const { return Droite - (Droite - Gauche) / 2; }
    // Whether a point drawn as a square of `cote` from (x, y) lies within the outline, which reaches `bord` beyond
    // its line on each side.
    bool Contient(int x, int y, int cote, int bord) const
    {
        return Gauche + bord < x && x + cote < Droite - bord && Haut + bord < y && y + cote < Bas - bord;
    }
};

// Where the transverse curves go and how finely the pupil is scanned.
struct TBoitesTransversales
{
    TEncart Meridien; // at the bottom, below the star image
    TEncart Sagittal; // at the right, level with it
    int X0 = 0; // pupil centre of the meridional curve
    int Y0 = 0; // pupil centre of the sagittal curve
    double Demi = 0; // pixels from the pupil's centre to its edge
    int NombrePas = 0; // rays across the pupil diameter
};

std::string TexteDistanceAfocale(double d)
{
    return FormateNombre(d, "0.##") + " °";
}

std::string TexteImageFocale()
{
    return " = " + FormateNombre(std::abs(Systeme.HauteurImagePrincipale), "0.000") + " mm";
}

// The first device surface that is not a stop; none when every surface is one.
std::optional<std::string> TexteFoyerPremierDioptre()
{
    const int n = std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
    for (int i = 1; i <= n; ++i)
    {
        if (Dispositif.RayonDioptre[static_cast<std::size_t>(i)] < SeuilRayonDiaphragme)
        {
            const float v =
                static_cast<float>(Dispositif.SommetDioptre[static_cast<std::size_t>(i)] - Systeme.PositionFoyer);
            return "Distance (Foyer - Premier Dioptre) = " + FormateNombre(v, "0.00") + " mm";
        }
    }
    return std::nullopt;
}

void TexteSymbole(ICanevas& c, int x, int y, const std::string& texte)
{
    c.Police().Nom = "Symbol";
    c.TextOut(x, y, texte);
    c.Police().Nom = "Arial";
}

int LargeurSymbole(ICanevas& c, const std::string& texte)
{
    c.Police().Nom = "Symbol";
    const int largeur = c.TextWidth(texte);
    c.Police().Nom = "Arial";
    return largeur;
}

// The right-hand texts of rows 1 and 2, right-aligned at R: the Airy radius (with the wavelength when focal), the
// focus shift or the distance from the focus to the device.
void TextesDroite(ICanevas& c, int R, int y1, int y2)
{
    const std::string airy = FormateNombre(Systeme.RayonAiryImage, "0.00");
    if (Validite.SystemeAfocal)
    {
        const std::string t = airy + "' sur l'image";
        const int wt = c.TextWidth(t);
        TexteSymbole(c, R - wt - LargeurSymbole(c, "r = "), y1, "r = ");
        c.TextOut(R - wt, y1, t);
        if (const auto foyer = TexteFoyerPremierDioptre())
            c.TextOut(R - c.TextWidth(*foyer), y2, *foyer);
        return;
    }
    const std::string decalage = "Décalage du Foyer = " + FormateNombre(Systeme.DecalageFoyer, "0.00") + " mm";
    c.TextOut(R - c.TextWidth(decalage), y1, decalage);
    const std::string tv = airy + " µm pour ";
    const std::string tw = FormateNombre(TableLongueursOnde[static_cast<std::size_t>(
                                             std::clamp(LongueursOnde.LongueurOndeVerte, 0, NombreLongueursOnde))],
                                         "0.#") +
                           " nm";
    const int wv = c.TextWidth(tv);
    const int ww = c.TextWidth(tw);
    TexteSymbole(c, R - wv - ww - LargeurSymbole(c, "r = ") - LargeurSymbole(c, " l = "), y2, "r = ");
    // Every piece is measured in its own font, so that the pieces neither overlap nor leave gaps.
    c.TextOut(R - wv - ww - LargeurSymbole(c, " l = "), y2, tv);
    TexteSymbole(c, R - ww - LargeurSymbole(c, " l = "), y2, " l = ");
    c.TextOut(R - ww, y2, tw);
}

TColor CouleurCourbe(int passe, TColor couleurPassage, bool imprimee)
{
    if (passe != 1)
        return couleurPassage;
    const bool noir = Systeme.NombreCouleurs == 1 || (imprimee && !Reglages.ImpressionCouleur);
    return noir ? clBlack : VertFonce;
}

// Two scans of the pupil diameter in reference mode, not counted: the meridional offset against the pupil
// coordinate, and the sagittal one turned by a quarter turn. Each curve stays in its inset: the plotter says whether
// a point lies inside one and puts it there. False when a ray missed the curved image surface.
template <class TTraceur>
bool CourbesTransversales(const TBoitesTransversales& b, TTraceur& traceur, TColor couleur)
{
    const double D = Instrument.DiametreEntree;
    const auto pupille = [&](double v) { return static_cast<int>(Round(v / D * 2.0 * b.Demi)); };
    Rayon.EstRayonReference = true;
    const bool meridien = ParcourtDiametreTrace(b.NombrePas, false, [&] {
        TImageRayon image;
        if (!ImageRayon(image))
            return false;
        const int x = b.X0 + pupille(Rayon.XDepart);
        const int y = b.Meridien.AxeHorizontal() - PixelMeridien(image);
        if (traceur.Dedans(b.Meridien, x, y))
            traceur.Point(x, y, couleur);
        return true;
    });
    if (!meridien)
        return false;
    return ParcourtDiametreTrace(b.NombrePas, true, [&] {
        TImageRayon image;
        if (!ImageRayon(image))
            return false;
        const int x = b.Sagittal.AxeVertical() + PixelSagittal(image);
        const int y = b.Y0 + pupille(Rayon.YDepart);
        if (traceur.Dedans(b.Sagittal, x, y))
            traceur.Point(x, y, couleur);
        return true;
    });
}

// The Strehl estimate's count of the rays within the Airy radius and of the others.
struct TCompteStrehl
{
    long Dans = 0;
    long Hors = 0;
};

// What a run of the grid's groups gives the Strehl estimate: the count of its plotted rays and those it traces again,
// in their groups.
struct TMorceauStrehl
{
    TCompteStrehl Compte;
    std::vector<TGroupePupille> Reste;
};

// Kept from one drawing to the next, as the walks' buffers are.
thread_local std::vector<TMorceauStrehl> MorceauxStrehl;

// The plotted rays of a colour pass judged and the others gathered in the walk's groups, in runs of groups of a fixed
// size on up to `fils` threads: the counts are whole numbers and the runs' groups are put back in order, so that
// neither depends on the threads. `plotte`(k) tells whether ray k of the pass was plotted, `juge`(k, compte) counts it.
template <class FPlotte, class FJuge>
void TrieRayonsStrehl(const TGrillePupille& grille, int fils, FPlotte&& plotte, FJuge&& juge, TCompteStrehl& compte,
                      std::vector<TGroupePupille>& groupes)
{
    constexpr std::size_t taille = 4096;
    const std::size_t nombre = (grille.Groupes.size() + taille - 1) / taille;
    std::vector<TMorceauStrehl>& morceaux = MorceauxStrehl;
    morceaux.resize(nombre);
    std::vector<std::size_t> debuts(nombre);
    std::size_t rayons = 0;
    for (std::size_t g = 0; g < grille.Groupes.size(); ++g)
    {
        if (g % taille == 0)
            debuts[g / taille] = rayons;
        rayons += static_cast<std::size_t>(grille.Groupes[g].Nombre);
    }
    std::atomic<std::size_t> suivant{0};
    const auto trie = [&] {
        for (std::size_t m = suivant++; m < nombre; m = suivant++)
        {
            TMorceauStrehl& morceau = morceaux[m];
            morceau.Compte = {};
            morceau.Reste.clear();
            std::size_t k = debuts[m];
            for (std::size_t g = m * taille; g < std::min((m + 1) * taille, grille.Groupes.size()); ++g)
            {
                const TGroupePupille& groupe = grille.Groupes[g];
                TGroupePupille reste{groupe.Ligne, groupe.Y, groupe.DemiCorde, {}, 0};
                for (int j = 0; j < groupe.Nombre; ++j, ++k)
                {
                    if (plotte(k))
                        juge(k, morceau.Compte);
                    else
                        reste.X[static_cast<std::size_t>(reste.Nombre++)] = groupe.X[static_cast<std::size_t>(j)];
                }
                if (reste.Nombre > 0)
                    morceau.Reste.push_back(reste);
            }
        }
    };
    {
        std::vector<std::jthread> aides;
        for (int f = 1; f < fils; ++f)
            aides.emplace_back(trie);
        trie();
    }
    groupes.clear();
    for (const TMorceauStrehl& morceau : morceaux)
    {
        compte.Dans += morceau.Compte.Dans;
        compte.Hors += morceau.Compte.Hors;
        groupes.insert(groupes.end(), morceau.Reste.begin(), morceau.Reste.end());
    }
}

// The share of the grid rays, traced without obstruction, whose image lies within the Airy radius of the spot's
// mean meridional position. A ray the spot plotted meets no obstruction either way and lands where it did, so only
// the others are traced again, those of a colour pass all before any is judged (on several threads when they are
// many, each imaged where it was traced). False when a ray missed the curved image surface; no ratio when none
// counted.
bool RapportStrehl(std::optional<float>& rapport)
{
    rapport.reset();
    const double moyenne = EtatEtoiles.Etoiles.SommeHauteursImage / Systeme.NombreRayonsPasses;
    const float carreAiry = static_cast<float>(Systeme.RayonAiryImage * Systeme.RayonAiryImage * 1e-6);
    const auto dedans = [&](const TImageRayon& image) {
        const double dx = image.Hauteur - moyenne;
        return dx * dx + image.Sagittal * image.Sagittal <= carreAiry;
    };
    TCompteStrehl compte;
    // The grid the spot's passes walked and their rays, which they leave in the buffers.
    const TGrillePupille& grille = TamponsEtoiles.Grille;
    if (grille.Groupes.empty())
        return true;
    std::vector<TGroupePupille>& groupes = TamponsEtoiles.Groupes;
    std::vector<TRayonImage>& images = TamponsEtoiles.Images;
    Rayon.EstRayonReference = true;
    for (int passe = 1; passe <= Systeme.NombreCouleurs; ++passe)
    {
        ChargeIndicesCouleur(passe);
        const std::vector<TRayonImage>& passees = TamponsEtoiles.ImagesPasses[static_cast<std::size_t>(passe - 1)];
        TrieRayonsStrehl(
            grille, FilsPourRayons(grille.Rayons),
            [&passees](std::size_t k) { return k < passees.size() && passees[k].Issue == TIssueRayon::Passe; },
            [&](std::size_t k, TCompteStrehl& c) { ++(dedans(passees[k].Image) ? c.Dans : c.Hors); }, compte, groupes);
        int rayons = 0;
        for (const TGroupePupille& g : groupes)
            rayons += g.Nombre;
        // The rays traced again are judged in the walk's order while the threads trace on, up to the first that
        // missed the image surface.
        const TImageRayon* derniereImage = nullptr;
        const TGroupePupille* manque = nullptr;
        int rangManque = 0;
        std::size_t g = 0;
        int m = 0;
        std::size_t v = 0;
        const auto avance = [&](std::size_t faits) {
            for (; v < faits; ++v)
            {
                const TRayonImage& vu = images[v];
                if (vu.Issue == TIssueRayon::Manque)
                {
                    manque = &groupes[g];
                    rangManque = m;
                    return false;
                }
                if (vu.Issue == TIssueRayon::Passe)
                {
                    ++(dedans(vu.Image) ? compte.Dans : compte.Hors);
                    derniereImage = &vu.Image;
                }
                if (++m == groupes[g].Nombre)
                    ++g, m = 0;
            }
            return true;
        };
        std::size_t faits = 0;
        TRayonVu dernier;
        TraceEtImageGroupes(groupes, FilsPourRayons(rayons), images, dernier, [&](std::size_t debut, std::size_t fin) {
            for (std::size_t n = debut; n < fin; ++n)
                faits += static_cast<std::size_t>(groupes[n].Nombre);
            return avance(faits);
        });
        if (manque == nullptr)
            avance(images.size());
        if (manque != nullptr)
            return RetraceRayonManque(*manque, rangManque);
        if (v > 0)
            RendRayonVu(dernier);
        if (derniereImage != nullptr)
            NoteImage(*derniereImage);
        const TGroupePupille& fin = grille.Groupes.back();
        Rayon.XDepart = fin.X[static_cast<std::size_t>(fin.Nombre - 1)];
        Rayon.YDepart = fin.Y;
    }
    if (compte.Dans + compte.Hors > 0)
        rapport = static_cast<float>(static_cast<double>(compte.Dans) / static_cast<double>(compte.Dans + compte.Hors));
    return true;
}

// The distortion line: only without a positive focus shift, with plotted rays and off the axis.
std::optional<std::string> TexteDistorsion()
{
    const double d = Reglages.DistanceAxeEtoile;
    if (!(Reglages.DecalageMiseAuPoint < 1e-6f) || Systeme.NombreRayonsPasses <= 0 || !(d > 1e-6))
        return std::nullopt;
    const double moyenne = EtatEtoiles.Etoiles.SommeHauteursImage / Systeme.NombreRayonsPasses;
    if (Validite.SystemeAfocal)
    {
        // The mean direction cosine read as an angle: a small-angle estimate of the mean exit direction.
        const double m = moyenne / MinuteArc / 60.0;
        const double distorsion = std::abs(m) - d;
        return "Distorsion = " + FormateNombre(distorsion, "0.#####") +
               " ° = " + FormateNombre(100.0 * distorsion / d, "0.###") + " %";
    }
    const double u = Rayon.AngleChamp;
    const double h0 = Instrument.ChampCourbe
                          ? std::sin(u) * (Instrument.RayonCourburePrimaire - Instrument.FocalePrimaire)
                          : std::tan(u) * Instrument.FocaleEffective;
    const double distorsion = std::abs(moyenne) - h0;
    return "Distorsion = " + FormateNombre(distorsion, "0.#####") +
           " mm = " + FormateNombre(100.0 * distorsion / h0, "0.###") + " %";
}

std::optional<std::string> TexteLuminosite()
{
    CalculeEclairement(TRayonsComptes{Systeme.NombreRayonsPasses, Systeme.NombreRayonsTraces});
    if (Rayon.RayonPerdu)
        return std::nullopt;
    // A star whose chief ray a field stop ends shows no image, so it shows no light either, whatever the estimate from
    // the rim rays says; the estimate itself stays the computation's.
    const double eclairement = EtatEtoiles.Etoiles.PrincipalArrete ? 0.0 : Systeme.Eclairement;
    return "Luminosité = " + std::to_string(Round(100.0 * eclairement)) + " %";
}

// The scale, pupil step and division that the screen and the paper share.
void PrepareEtoile(float echelle)
{
    EtatEtoiles.Etoiles.EchelleDessin = echelle;
    EtatEtoiles.Etoiles.PasPupille = Instrument.DiametreEntree / 2.0 / DensiteUtile(Reglages.DensiteEtoileUnique);
    EtatEtoiles.Etoiles.GraduationEtoile = GraduationPourZoom(Reglages.ZoomEtoileUnique);
}

// Colour passes, working indices, the system solve and the Airy radius; false when the solve was stopped.
bool ResoutSysteme()
{
    Rayon.RayonPerdu = false;
    ChoisitNombreCouleurs();
    return ResoutSystemeEtoiles();
}

void AnnonceRayonCentralPerdu()
{
    TQuestion question;
    question.Titre = TitreAnalyseEtoileUnique;
    question.Ligne1 = MessageRayonCentralPerdu;
    question.Icone = TIconeQuestion::Stop;
    question.Boutons = TBoutonsQuestion::Ok;
    question.Largeur = 420;
    MessageBeep(BipExclamation);
    if (Services().Question != nullptr)
        Services().Question->Pose(question);
}

// ---- Screen ----

// The curves on screen: a point over white takes the colour, over anything else adds it.
struct TTraceurEcran
{
    ICanevas& C;
    explicit TTraceurEcran(ICanevas& c) : C(c) {}
    bool Dedans(const TEncart& encart, int x, int y) const { return encart.Contient(x, y, 1, 0); }
    void Point(int x, int y, TColor couleur)
    {
        const TColor ancien = C.Pixels(x, y);
        if (ancien == CouleurIllisible)
            return;
        C.Pixels(x, y, ancien == clWhite ? couleur : (ancien | couleur));
    }
};

// The insets on screen, 300 by 70 pixels, 5 pixels inside the image's lower and right edges as the texts are.
TBoitesTransversales BoitesEcran(int x0, int y0, int W, int H)
{
    constexpr int marge = 5;
    TBoitesTransversales b;
    b.Meridien = {x0 - 150, H - marge - 70, x0 + 150, H - marge};
    b.Sagittal = {W - marge - 70, y0 - 150, W - marge, y0 + 150};
    b.X0 = x0;
    b.Y0 = y0;
    b.Demi = 140;
    b.NombrePas = 560;
    return b;
}

// Each inset white, outlined, crossed at the pupil's centre, with its curve's axis and, at the pupil's edges, marks
// reaching `marque` either side of the axis for the Airy radius.
void DessineBoites(ICanevas& c, const TBoitesTransversales& b, int marque)
{
    const TEncart& m = b.Meridien;
    const TEncart& s = b.Sagittal;
    const int q = static_cast<int>(b.Demi);
    c.Rectangle(m.Gauche, m.Haut, m.Droite, m.Bas);
    c.MoveTo(b.X0, m.Haut);
    c.LineTo(b.X0, m.Bas);
    const int ym = m.AxeHorizontal();
    c.MoveTo(b.X0 - q, ym);
    c.LineTo(b.X0 + q, ym);
    for (int x : {b.X0 - q, b.X0 + q})
    {
        c.MoveTo(x, ym - marque);
        c.LineTo(x, ym + marque);
    }
    c.Rectangle(s.Gauche, s.Haut, s.Droite, s.Bas);
    c.MoveTo(s.Gauche, b.Y0);
    c.LineTo(s.Droite, b.Y0);
    const int xs = s.AxeVertical();
    c.MoveTo(xs, b.Y0 - q);
    c.LineTo(xs, b.Y0 + q);
    for (int y : {b.Y0 - q, b.Y0 + q})
    {
        c.MoveTo(xs - marque, y);
        c.LineTo(xs + marque, y);
    }
}

// The distance label, the box with the value and the text after the box; returns where the box sits.
int EcritDistanceEcran(TFenetreEtoiles& fenetre, ICanevas& c, int xm)
{
    const bool afocal = Validite.SystemeAfocal;
    const std::string etiquette = afocal ? "Distance à l'axe sur l'image = " : "Distance à l'axe = ";
    c.TextOut(xm, 5, etiquette);
    const int boite = xm + c.TextWidth(etiquette);
    const std::string valeur =
        afocal ? TexteDistanceAfocale(Reglages.DistanceAxeEtoile) : TexteDistanceEtoile(Reglages.DistanceAxeEtoile);
    if (fenetre.BoiteDistance != nullptr)
    {
        ICanevas& b = *fenetre.BoiteDistance;
        b.Stylo().Style = TStyleStylo::Transparent;
        b.Pinceau().Style = TStylePinceau::Plein;
        b.Pinceau().Couleur = clWhite;
        b.Rectangle(1, 1, 35, 15);
        b.Police().Nom = "Arial";
        b.Police().Couleur = clBlack;
        b.TextOut(35 - b.TextWidth(valeur), 1, valeur);
    }
    const std::string suite = afocal ? " = " + TexteAngleCiel(Rayon.AngleChamp) : TexteImageFocale();
    c.TextOut(boite + fenetre.LargeurBoiteDistance, 5, suite);
    return boite;
}

} // namespace

std::optional<std::string> TexteRapportStrehl(float rapport)
{
    if (rapport > 0.1f)
        return "Rapport de Strehl = " + FormateNombre(rapport, "0.##") + " ";
    if (rapport > 0.001f)
        return "Rapport de Strehl = " + FormateNombre(rapport, "0.000") + " ";
    return std::nullopt;
}

void PrepareDistanceEtoile()
{
    EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche = false;
    EtatEtoiles.EtatEtoileUnique.DistanceAxeEtoileValide = Reglages.DistanceAxeEtoile;
}

bool RemetDistanceEtoileSiRefusee()
{
    if (!EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche)
        return false;
    Reglages.DistanceAxeEtoile = EtatEtoiles.EtatEtoileUnique.DistanceAxeEtoileValide;
    return true;
}

void DessineEtoileUnique(TFenetreEtoiles& fenetre)
{
    if (fenetre.Depart)
        return;
    fenetre.TransversalesVisible = true;
    const int zoom = Reglages.ZoomEtoileUnique;
    fenetre.ZoomArriereActif = zoom > 1;
    fenetre.ZoomAvantActif = zoom < 128;
    fenetre.TexteStatut = fenetre.RetourEtoileMultiple
                              ? "Double-clic sur l'image pour revenir en affichage Etoile Multiple"
                              : "Densité = " + std::to_string(2 * Reglages.DensiteEtoileUnique) + " rayons / diamètre";
    fenetre.BoiteDistanceVisible = false;
    fenetre.DessinVisible = fenetre.Dessin != nullptr;
    if (!fenetre.DessinVisible)
        return;

    ICanevas& c = *fenetre.Dessin;
    if (!EtoilesDessinables())
        return EcritRefusEtoiles(c, clBlack, clWhite);
    const int W = c.Largeur();
    const int H = c.Hauteur();
    c.Police().Nom = "Arial";
    c.Police().Couleur = clWhite;
    c.Pinceau().Style = TStylePinceau::Plein;
    c.Pinceau().Couleur = clBlack;
    c.Stylo().Style = TStyleStylo::Plein;
    c.Stylo().Epaisseur = 1;
    c.Stylo().Couleur = clWhite;
    c.FillRect(0, 0, W, H);

    PrepareEtoile(static_cast<float>(W * zoom / 800.0));
    const int x0 = W / 3;
    const int y0 = 275;
    EtatEtoiles.Etoiles.AbscisseOrigine = x0;
    EtatEtoiles.Etoiles.OrdonneeAxe = y0;
    DessineGraduationsEtoile(c, x0, y0, W, 5, 2, [](int) { return TTicksVisibles{}; });

    if (!ResoutSysteme())
        return;
    const double r = RayonAiryPixels();
    DessineCercleAiry(c, x0, y0, r);
    FixeAngleChamp(AngleChampEtoile(Reglages.DistanceAxeEtoile));
    const TBoitesTransversales boites = BoitesEcran(x0, y0, W, H);
    if (fenetre.Transversales)
    {
        c.Stylo().Couleur = clBlack;
        c.Stylo().Style = TStyleStylo::Plein;
        c.Pinceau().Couleur = clWhite;
        DessineBoites(c, boites, static_cast<int>(Round(r)));
        c.Pinceau().Couleur = clBlack;
    }

    const TVisee visee = ViseRayonPrincipal(Reglages.DistanceAxeEtoile);
    if (visee == TVisee::HorsChamp)
        return;
    if (visee == TVisee::Perdue)
    {
        // Shown once per failure: the next failing drawing draws on with the chief ray as found. The view leaves the
        // distance as it is: the distance box that set it puts back the last one that passed, and a distance that
        // came otherwise (another view's box, undo, a changed device) stays as its record holds it.
        if (!EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche)
        {
            EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche = true;
            AnnonceRayonCentralPerdu();
            return;
        }
        EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche = false;
    }

    c.Stylo().Couleur = clWhite;
    c.Police().Couleur = clWhite;
    c.Pinceau().Couleur = clBlack;
    const int xm = static_cast<int>(Trunc(x0 * 1.1 + 30));
    c.TextOut(5, 5, Validite.SystemeAfocal ? TexteDivisionAfocale("'") : TexteDivisionFocale());
    fenetre.BoiteDistanceGauche = EcritDistanceEcran(fenetre, c, xm);
    fenetre.BoiteDistanceVisible = true;
    TextesDroite(c, W - 5, 5, 21);
    c.TextOut(xm, 21, Validite.SystemeAfocal ? TexteGrossissement() : TexteFocaleEcran());
    if (Reglages.DistanceAxeEtoile > 0.0)
    {
        c.MoveTo(30, y0 - 12);
        c.LineTo(5, y0 - 12);
        c.LineTo(10, y0 - 17);
        c.MoveTo(5, y0 - 12);
        c.LineTo(10, y0 - 7);
        c.TextOut(5, y0 - 30, "Foyer");
    }

    TTraceurEcran traceur(c);
    TPointsOu points(c);
    const bool fini = PassesEtoile(
        Reglages.DensiteEtoileUnique, true, CouleurPassageEcran,
        [&](int px, int py) {
            points.Ajoute(px, y0 + py, EtatEtoiles.Etoiles.CouleurPassage);
            points.Ajoute(px, y0 - py, EtatEtoiles.Etoiles.CouleurPassage);
        },
        [&](int passe) {
            points.Vide();
            return !fenetre.Transversales ||
                   CourbesTransversales(boites, traceur,
                                        CouleurCourbe(passe, EtatEtoiles.Etoiles.CouleurPassage, false));
        });
    points.Vide();
    if (!fini)
        return;

    c.Police().Couleur = clWhite;
    c.Pinceau().Couleur = clBlack;
    if (!Validite.SystemeAfocal && Systeme.NombreRayonsPasses > 0)
    {
        std::optional<float> rapport;
        if (!RapportStrehl(rapport))
            return;
        if (rapport)
        {
            if (const auto texte = TexteRapportStrehl(*rapport))
                c.TextOut(W - c.TextWidth(*texte), 37, *texte);
        }
    }
    c.Stylo().Style = TStyleStylo::Plein;
    if (const auto texte = TexteDistorsion())
        c.TextOut(xm, 37, *texte);
    if (const auto texte = TexteLuminosite())
    {
        c.TextOut(5, 21, *texte);
        if (Systeme.TrouArreteFaisceau)
            EcritTrouTropPetit(c, 5, 37);
    }
}

namespace {

// ---- Paper ----

// The curves on paper: squares of m dots painted over what is there, clear of the insets' outlines drawn with a
// pen `epaisseur` dots wide.
struct TTraceurPapier
{
    ICanevas& C;
    int m;
    int Bord;
    TTraceurPapier(ICanevas& c, const TCadreImpression& cadre, int epaisseur)
        : C(c), m(std::max(0, cadre.k / 3 - 1)), Bord(epaisseur / 2)
    {}
    bool Dedans(const TEncart& encart, int x, int y) const { return encart.Contient(x, y, m, Bord); }
    void Point(int x, int y, TColor couleur)
    {
        C.Pinceau().Couleur = couleur;
        C.FillRect(x, y, x + m, y + m);
    }
};

} // namespace

void ImprimeEtoileUnique(IImprimante& imprimante, TPositionImpression& position, bool transversales)
{
    TCadreImpression cadre;
    if (!DebuteCadreImpression(imprimante, position, cadre))
        return;
    const auto termine = [&] { TermineCadreImpression(position, cadre); };
    ICanevas& c = imprimante.Canevas();
    const int LW = cadre.Largeur;
    const int HB = cadre.Hauteur;
    const int AC = cadre.Gauche;
    const int OC = cadre.Haut;
    const int L = cadre.Ligne;
    c.Police().Gras = false;
    // The screen's 11-pixel text scaled to the page as the whole block is: a size in points would grow with the
    // printer's resolution while the block does not.
    c.Police().FixeHauteur(-11 * cadre.k);
    c.Rectangle(AC, OC, AC + LW, OC + HB);

    const int x0 = LW / 3 + AC;
    const int y0 = HB / 2 + OC;
    EtatEtoiles.Etoiles.AbscisseOrigine = x0;
    EtatEtoiles.Etoiles.OrdonneeAxe = y0;
    PrepareEtoile(static_cast<float>(LW * Reglages.ZoomEtoileUnique / 800.0));
    DessineGraduationsEtoile(c, x0, y0, LW, (5 * L) / 16, (2 * L) / 16, [&](int a) {
        return TTicksVisibles{x0 + a<AC + LW, x0 - a> AC, y0 + a<OC + HB, y0 - a> OC};
    });

    if (!ResoutSysteme())
        return termine();
    const double r = RayonAiryPixels();
    FixeAngleChamp(AngleChampEtoile(Reglages.DistanceAxeEtoile));

    // The screen's insets scaled to the page, inside the frame by the texts' margin.
    const int B = static_cast<int>(Round(HB * 6.0 / 11.0));
    const int b = static_cast<int>(Round(HB * 7.0 / 55.0));
    const int marge = (5 * L) / 16;
    TBoitesTransversales boites;
    boites.Meridien = {x0 - B / 2, OC + HB - marge - b, x0 + B / 2, OC + HB - marge};
    boites.Sagittal = {AC + LW - marge - b, y0 - B / 2, AC + LW - marge, y0 + B / 2};
    boites.X0 = x0;
    boites.Y0 = y0;
    boites.Demi = 14 * (B / 30);
    boites.NombrePas = 56 * (B / 30);
    if (transversales)
    {
        c.Stylo().Couleur = clBlack;
        c.Stylo().Style = TStyleStylo::Plein;
        c.Pinceau().Couleur = clWhite;
        DessineBoites(c, boites, std::min(static_cast<int>(Round(r)), b / 2));
        c.Pinceau().Couleur = cadre.Fond;
    }

    // A lost afocal chief ray ends the block silently: the message and the distance belong to the screen.
    if (ViseRayonPrincipal(Reglages.DistanceAxeEtoile) != TVisee::Trouvee)
        return termine();

    c.Stylo().Couleur = cadre.PremierPlan;
    c.Police().Couleur = cadre.PremierPlan;
    c.Pinceau().Couleur = cadre.Fond;
    const int ligne1 = OC + (5 * L) / 16;
    const int ligne2 = ligne1 + L;
    const int gauche = AC + (5 * L) / 16;
    const int milieu = x0 + position.MargeImpression;
    const bool afocal = Validite.SystemeAfocal;
    c.TextOut(gauche, ligne1, afocal ? TexteDivisionAfocale("'") : TexteDivisionFocale());
    c.TextOut(milieu, ligne1,
              afocal ? "Distance à l'axe sur l'image = " + TexteDistanceAfocale(Reglages.DistanceAxeEtoile) + " = " +
                           TexteAngleCiel(Rayon.AngleChamp)
                     : "Distance à l'axe = " + TexteDistanceEtoile(Reglages.DistanceAxeEtoile) + TexteImageFocale());
    TextesDroite(c, AC + LW - (5 * L) / 16, ligne1, ligne2);
    c.TextOut(milieu, ligne2, afocal ? TexteGrossissement() : TexteFocaleImprimee());
    if (Reglages.DistanceAxeEtoile > 1e-6)
    {
        const auto n = [L](int pixels) { return (pixels * L) / 16; };
        c.TextOut(AC + n(5), y0 - 2 * L, "Foyer");
        c.MoveTo(AC + n(30), y0 - n(12));
        c.LineTo(AC + n(5), y0 - n(12));
        c.LineTo(AC + n(10), y0 - n(17));
        c.MoveTo(AC + n(5), y0 - n(12));
        c.LineTo(AC + n(10), y0 - n(7));
    }

    TTraceurPapier traceur(c, cadre, position.EpaisseurTraitImpression);
    const bool fini = PassesEtoile(
        Reglages.DensiteEtoileUnique, true, [&cadre](int passe) { return CouleurPassageImprimee(passe, cadre); },
        [&](int px, int py) {
            PointImprime(c, px, y0 + py, EtatEtoiles.Etoiles.CouleurPassage, cadre.k,
                         position.EpaisseurTraitImpression);
            PointImprime(c, px, y0 - py, EtatEtoiles.Etoiles.CouleurPassage, cadre.k,
                         position.EpaisseurTraitImpression);
        },
        [&](int passe) {
            return !transversales || boites.NombrePas <= 0 ||
                   CourbesTransversales(boites, traceur,
                                        CouleurCourbe(passe, EtatEtoiles.Etoiles.CouleurPassage, true));
        });
    if (!fini)
        return termine();

    // Dashes of one step and gaps of three, the step a fraction of the turn set by the zoom.
    c.Stylo().Couleur = cadre.PremierPlan;
    c.Stylo().Epaisseur = position.EpaisseurTraitImpression;
    if (r > 0.0 && std::isfinite(r))
    {
        const double delta = 2.0 * Pi / std::max(Reglages.ZoomEtoileUnique, 1);
        for (double theta = 0.0; theta < 2.0 * Pi; theta += 4.0 * delta)
            CordeCercle(c, x0, y0, r, theta, theta + delta);
    }

    c.Police().Couleur = cadre.PremierPlan;
    c.Pinceau().Couleur = cadre.Fond;
    if (!afocal && Systeme.NombreRayonsPasses > 0)
    {
        std::optional<float> rapport;
        if (!RapportStrehl(rapport))
            return termine();
        if (rapport)
        {
            if (const auto texte = TexteRapportStrehl(*rapport))
                c.TextOut(AC + LW - (5 * L) / 16 - c.TextWidth(*texte), OC + (37 * L) / 16, *texte);
        }
    }
    c.Stylo().Style = TStyleStylo::Plein;
    c.Pinceau().Couleur = cadre.Fond;
    if (const auto texte = TexteDistorsion())
        c.TextOut(milieu, OC + (37 * L) / 16, *texte);
    if (const auto texte = TexteLuminosite())
    {
        c.TextOut(gauche, OC + (21 * L) / 16, *texte);
        if (Systeme.TrouArreteFaisceau)
            EcritTrouTropPetit(c, gauche, OC + (37 * L) / 16);
    }
    termine();
}
