// The shared frame of the instrument sections.
#include "sections/Cadre.h"

#include "sections/EtatCoupes.h"
#include "sections/Primitives.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <algorithm>
#include <cmath>

bool PorteCoupeOuverte()
{
    // All four conditions must hold; an absent device leaves the gate open, while a present but
    // invalid one closes it.
    return Validite.InstrumentValide && !Validite.ConflitGeometrique && !Systeme.CalculEchoue &&
           !(Validite.DispositifPresent && !Validite.DispositifValide);
}

std::string TexteCoupeRefusee(bool blancs)
{
    // The geometric conflict has its own text and wins over the general one; blancs pads the text
    // with a space on each side.
    const std::string texte = Validite.ConflitGeometrique
                                  ? "Conflit entre l'emplacement du miroir plan et le dispositif dioptrique"
                                  : "Les données sont incomplètes ou incohérentes";
    return blancs ? " " + texte + " " : texte;
}

void PrepareBandeEcran(ICanevas& dessin)
{
    // Besides painting, this moves the sheet's drawing control to 16 pixels below the grid and
    // shows it.
    EtatFiche.Controles.Dessin.Visible = true;
    EtatFiche.Controles.Dessin.Top = EtatFiche.Controles.Grille.Top + EtatFiche.Controles.Grille.Height + 16;
    dessin.Pinceau().Couleur = clBtnFace;
    dessin.Pinceau().Style = TStylePinceau::Plein;
    dessin.Stylo().Couleur = clBlack;
    dessin.Stylo().Style = TStyleStylo::Plein;
    dessin.Stylo().Epaisseur = 1;
    dessin.Police().Couleur = clBlack;
    // The whole image is first cleared to the button face, then only the top HauteurBande rows are
    // framed in white with a 1-pixel black pen.
    dessin.FillRect(0, 0, dessin.Largeur(), dessin.Hauteur());
    dessin.Pinceau().Couleur = clWhite;
    dessin.Rectangle(0, 0, dessin.Largeur(), HauteurBande);
}

void PrepareBandeImprimee(ICanevas& canevas)
{
    // The band height is kept in EtatCoupes because TermineBandeImprimee reads it, so this must
    // run before that.
    EtatCoupes.HauteurBandeImprimee = EtatFiche.ImpressionEtat.HauteurBlocImprime;
    canevas.Pinceau().Couleur = clWhite;
    canevas.Pinceau().Style = TStylePinceau::Plein;
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.Police().Couleur = clBlack;
    canevas.Rectangle(EtatFiche.MiseEnPage.AbscisseCourante, EtatFiche.MiseEnPage.OrdonneeCourante,
                      canevas.Largeur() - EtatFiche.ImpressionEtat.MargeImpression,
                      EtatFiche.MiseEnPage.OrdonneeCourante + EtatCoupes.HauteurBandeImprimee);
}

void TermineBandeImprimee()
{
    // The next block starts one line step below the band, back at the left margin.
    EtatFiche.MiseEnPage.OrdonneeCourante +=
        EtatCoupes.HauteurBandeImprimee + EtatFiche.ImpressionEtat.PasLigneImpression;
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
}

int PositionBandeau(int largeur)
{
    const TControle& dessin = EtatFiche.Controles.Dessin;
    const std::optional<int> gauche = EtatCoupes.BandeauOcculte.Place.Gauche;
    // Example: drawing Left 10, Width 500, caption 120 wide: no Gauche gives 10 + 500 - 120 = 390,
    // right edges aligned; Gauche 30 gives 40.
    return gauche ? dessin.Left + *gauche : dessin.Left + dessin.Width - largeur;
}

void MontreBandeau(const TBandeau& bandeau)
{
    // The banner is stored before the label is placed, since PositionBandeau reads its place from
    // EtatCoupes; the label's Width must already be set.
    EtatCoupes.BandeauOcculte = bandeau;
    TControle& label = EtatFiche.Controles.LabelOcculte;
    label.Top = EtatFiche.Controles.Dessin.Top + bandeau.Place.Haut;
    label.Left = PositionBandeau(label.Width);
    label.Visible = bandeau.Visible;
}

float EchelleEcran(double longueur, double hauteur, int largeur, int hauteurUtile, int marge)
{
    // Written as !(x > 0) so NaN extents also give 0.
    if (!(longueur > 0) || !(hauteur > 0) || largeur <= marge)
        return 0;
    // Example: length 1000, height 200, width 520, usable height 330, margin 20: 0.2 is not above
    // 330 / 500, so the width fits first and the scale is 500 / 1000 = 0.5.
    if (hauteur / longueur > static_cast<double>(hauteurUtile) / (largeur - marge))
        return static_cast<float>(hauteurUtile / hauteur);
    return static_cast<float>((largeur - marge) / longueur);
}

float EchelleImprimee(double longueur, double hauteur, int hauteurBande, int largeurPage, int marge, int unite)
{
    // One unit is taken off above and below the band, and the margin plus one unit off each side
    // of the page.
    const int utileHauteur = hauteurBande - 2 * unite;
    const int utileLargeur = largeurPage - 2 * (marge + unite);
    if (!(longueur > 0) || !(hauteur > 0) || utileHauteur <= 0 || utileLargeur <= 0)
        return 0;
    if (hauteur / longueur > static_cast<double>(utileHauteur) / utileLargeur)
        return static_cast<float>(utileHauteur / hauteur);
    return static_cast<float>(utileLargeur / longueur);
}

void CalculeJoints(int i)
{
    const auto& R = Dispositif.RayonDioptre;
    const auto& n = Dispositif.IndiceVert;
    const float limite = Reglages.IndiceLimite;
    // A flag needs element i's index at or above the limit and the neighbouring radius equal to
    // R[i] within 0.01; the previous flag is never set for i = 1.
    EtatCoupes.JointPrecedent = i > 1 && n[i] >= limite && std::abs(R[i - 1] - R[i]) <= 0.01;
    EtatCoupes.JointSuivant = i < NombreMaxDioptres && n[i + 2] >= limite && std::abs(R[i + 1] - R[i]) <= 0.01;
}

TBandeau LegendeBandeau(bool vignettageDispositif, bool dansTrouCentral, bool vignettageSecondaire,
                        TTypeInstrument type)
{
    TBandeau bandeau;
    if (vignettageDispositif)
    {
        bandeau.Legende = " Le faisceau est interrompu par le bord du dispositif dioptrique ";
        bandeau.Couleur = CouleurFuchsia;
    }
    else
    {
        if (dansTrouCentral)
            bandeau.Legende = " Le faisceau est interrompu par le bord du trou central ";
        else if (type != TTypeInstrument::Lunette && vignettageSecondaire)
            bandeau.Legende = " Le faisceau est interrompu par le bord du miroir secondaire ";
        bandeau.Couleur = CouleurRouge;
    }
    // With no legend (no cut reported, or only the secondary for a refractor), the banner stays
    // hidden.
    bandeau.Visible = !bandeau.Legende.empty();
    return bandeau;
}

void DessineBoiteTaille(ICanevas& dessin, const std::string& message, TColor fond, const TPlaceBoite& place)
{
    // The caller's bold setting is restored at the end; only the box uses the place's weight.
    const bool gras = dessin.Police().Gras;
    dessin.Police().Gras = place.Gras;
    const int texte = dessin.TextWidth(message);
    const int largeur = texte + place.Elargissement;
    // Example: text 100 wide and Elargissement 4 give a 104-pixel box, 18 high, whose right edge
    // is the image's right edge.
    const int gauche = place.AGauche ? 0 : dessin.Largeur() - largeur;
    dessin.Pinceau().Couleur = fond;
    dessin.Stylo().Couleur = place.Contour;
    dessin.Rectangle(gauche, 0, gauche + largeur, 18);
    dessin.Police().Couleur = clWhite;
    dessin.TextOut(gauche + place.DecalageTexte, 2, message);
    dessin.Police().Couleur = clBlack;
    dessin.Police().Gras = gras;
}

void ImprimeBoiteTaille(ICanevas& canevas, const std::string& message, TColor fond, const TPlaceBoite& place)
{
    const bool gras = canevas.Police().Gras;
    canevas.Police().Gras = place.Gras;
    const int texte = canevas.TextWidth(message);
    // On paper the box is as wide as its text, and when right-aligned it ends at the right print
    // margin.
    const int gauche = place.AGauche ? EtatFiche.MiseEnPage.AbscisseCourante
                                     : canevas.Largeur() - EtatFiche.ImpressionEtat.MargeImpression - texte;
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    // The hole's orange is printed as it is; the fuchsia of a too small mirror is lightened.
    const TColor couleur = fond == CouleurFuchsia ? EclaircitCouleur(fond) : fond;
    canevas.Pinceau().Couleur = couleur;
    // An outline the same colour as the fill follows the fill's lightening, so it stays invisible.
    canevas.Stylo().Couleur = place.Contour == fond ? couleur : place.Contour;
    // Example: a line step of 160 gives a box 192 high, with the text 32 below its top, or 20 with
    // TexteAuSeizieme.
    canevas.Rectangle(gauche, y, gauche + texte, y + pas * 12 / 10);
    canevas.Police().Couleur = clWhite;
    canevas.TextOut(gauche, y + (place.TexteAuSeizieme ? pas * 2 / 16 : pas * 2 / 10), message);
    canevas.Police().Couleur = clBlack;
    canevas.Police().Gras = gras;
}

void DessineCarreFoyer(ICanevas& dessin, int x, int y)
{
    dessin.Stylo().Couleur = clBlack;
    dessin.Pinceau().Couleur = clWhite;
    dessin.Rectangle(x - 1, y - 1, x + 2, y + 2);
}

void ImprimeCarreFoyer(ICanevas& canevas, int x, int y)
{
    // Example: a line step of 160 gives p = 10, a square from x - 10 to x + 10.
    const int p = EtatFiche.ImpressionEtat.PasLigneImpression / 16;
    canevas.Stylo().Couleur = clBlack;
    canevas.Pinceau().Couleur = clWhite;
    canevas.Rectangle(x - p, y - p, x + p, y + p);
}
