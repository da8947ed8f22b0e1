// A canvas and printer for tests: it logs every call with the pen, brush and font in force, measures text with
// fixed metrics, and keeps an image so that pixels read back what was drawn.
#include "doubles/CanevasEnregistreur.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
// The canvas of the screen images measures sizes in points at this resolution.
constexpr int ResolutionEcran = 96;

// Widths are counted in characters, not bytes, so an accented letter written as two UTF-8 bytes
// counts once: "254,5" gives 5, and "é" (0xC3 0xA9) also gives 1.
int NombreCaracteres(const std::string& texte)
{
    // UTF-8: every byte but the continuation bytes starts a character.
    const auto debutCaractere = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return static_cast<int>(std::count_if(texte.begin(), texte.end(), debutCaractere));
}

// Builds one line of the failure message for a TextOut entry; each such entry was logged with x
// and y, so at(0) and at(1) hold.
std::string Decrit(const TAppelCanevas& appel)
{
    std::ostringstream flux;
    // A positive Taille is printed as a size, otherwise Hauteur as a height; std::hex stays set on
    // the stream, so the brush colour below is printed in hex too.
    flux << '"' << appel.Texte << "\" at (" << appel.Valeurs.at(0) << ", " << appel.Valeurs.at(1) << "), "
         << appel.Police.Nom << (appel.Police.Taille > 0 ? " size " : " height ")
         << (appel.Police.Taille > 0 ? appel.Police.Taille : appel.Police.Hauteur) << (appel.Police.Gras ? " bold" : "")
         << ", colour 0x" << std::hex << appel.Police.Couleur;
    // Only a solid brush fills the text cell, so only its colour says anything about the
    // background.
    if (appel.Pinceau.Style == TStylePinceau::Plein)
        flux << " on 0x" << appel.Pinceau.Couleur;
    else
        flux << " on a clear brush";
    return flux.str();
}

// The application ends with the test run, before the program exits: destroyed later, among the exit handlers, it
// would outlive Qt's own globals and crash.
class TApplicationDeTest : public ::testing::Environment
{
public:
    // The environment takes ownership of the application and deletes it in TearDown, after the
    // last test.
    explicit TApplicationDeTest(QApplication* application) : Application(application) {}
    void TearDown() override { Application.reset(); }

private:
    std::unique_ptr<QApplication> Application;
};

// Each optional field of the expectation is compared only when set: {.Texte = "254,6"} matches
// that text at any place, in any font. Fond also requires the brush to be solid.
bool Correspond(const TAppelCanevas& appel, const TTexteAttendu& attendu)
{
    return appel.Texte == attendu.Texte && (!attendu.X || appel.Valeurs.at(0) == *attendu.X) &&
           (!attendu.Y || appel.Valeurs.at(1) == *attendu.Y) &&
           (!attendu.Police || appel.Police.Nom == *attendu.Police) &&
           (!attendu.Hauteur || appel.Police.Hauteur == *attendu.Hauteur) &&
           (!attendu.Taille || appel.Police.Taille == *attendu.Taille) &&
           (!attendu.Gras || appel.Police.Gras == *attendu.Gras) &&
           (!attendu.Couleur || appel.Police.Couleur == *attendu.Couleur) &&
           (!attendu.Fond || (appel.Pinceau.Style == TStylePinceau::Plein && appel.Pinceau.Couleur == *attendu.Fond));
}
}

// Gives readable names to the operations; "?" is returned for any value outside the listed cases.
const char* NomOperation(TOperationCanevas operation)
{
    switch (operation)
    {
    case TOperationCanevas::MoveTo: return "MoveTo";
    case TOperationCanevas::LineTo: return "LineTo";
    case TOperationCanevas::Rectangle: return "Rectangle";
    case TOperationCanevas::FillRect: return "FillRect";
    case TOperationCanevas::Ellipse: return "Ellipse";
    case TOperationCanevas::Arc: return "Arc";
    case TOperationCanevas::Polygon: return "Polygon";
    case TOperationCanevas::TextOut: return "TextOut";
    case TOperationCanevas::Pixels: return "Pixels";
    case TOperationCanevas::FixeTitre: return "FixeTitre";
    case TOperationCanevas::Debute: return "Debute";
    case TOperationCanevas::NouvellePage: return "NouvellePage";
    case TOperationCanevas::Termine: return "Termine";
    }
    return "?";
}

// A screen canvas measures at 96 pixels per inch and keeps an image to paint on.
TCanevasEnregistreur::TCanevasEnregistreur(int largeur, int hauteur)
    : TCanevasEnregistreur(largeur, hauteur, ResolutionEcran, true)
{}

// With avecImage false, Image_ stays null and every drawing call only adds to the log.
TCanevasEnregistreur::TCanevasEnregistreur(int largeur, int hauteur, int resolution, bool avecImage)
    : Largeur_(largeur), Hauteur_(hauteur), Resolution_(resolution),
      Image_(avecImage ? std::make_unique<TCanevasImage>(largeur, hauteur) : nullptr)
{}

std::unique_ptr<TCanevasEnregistreur> TCanevasEnregistreur::Page(int largeur, int hauteur, int resolution)
{
    // The four-argument constructor is private, which std::make_unique cannot reach, hence the
    // plain new.
    return std::unique_ptr<TCanevasEnregistreur>(new TCanevasEnregistreur(largeur, hauteur, resolution, false));
}

void TCanevasEnregistreur::Note(TOperationCanevas operation, std::vector<int> valeurs, const std::string& texte,
                                TColor couleur)
{
    // The pen, brush and font are stored by value in the entry, so later changes to them leave
    // earlier entries as they were.
    Journal_.push_back({operation, std::move(valeurs), texte, couleur, Stylo_, Pinceau_, Police_});
}

TCanevasImage* TCanevasEnregistreur::ImagePrete()
{
    // A page has no image, so callers get null and skip drawing; the font is not handed over
    // because the image only ever receives shapes and text cells.
    if (Image_)
    {
        Image_->Stylo() = Stylo_;
        Image_->Pinceau() = Pinceau_;
    }
    return Image_.get();
}

void TCanevasEnregistreur::MoveTo(int x, int y)
{
    // The call is logged before it is drawn, whether or not an image exists.
    Note(TOperationCanevas::MoveTo, {x, y});
    if (TCanevasImage* image = ImagePrete())
        image->MoveTo(x, y);
}

void TCanevasEnregistreur::LineTo(int x, int y)
{
    Note(TOperationCanevas::LineTo, {x, y});
    if (TCanevasImage* image = ImagePrete())
        image->LineTo(x, y);
}

void TCanevasEnregistreur::Rectangle(int x1, int y1, int x2, int y2)
{
    Note(TOperationCanevas::Rectangle, {x1, y1, x2, y2});
    if (TCanevasImage* image = ImagePrete())
        image->Rectangle(x1, y1, x2, y2);
}

void TCanevasEnregistreur::FillRect(int x1, int y1, int x2, int y2)
{
    Note(TOperationCanevas::FillRect, {x1, y1, x2, y2});
    if (TCanevasImage* image = ImagePrete())
        image->FillRect(x1, y1, x2, y2);
}

void TCanevasEnregistreur::Ellipse(int x1, int y1, int x2, int y2)
{
    Note(TOperationCanevas::Ellipse, {x1, y1, x2, y2});
    if (TCanevasImage* image = ImagePrete())
        image->Ellipse(x1, y1, x2, y2);
}

void TCanevasEnregistreur::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Note(TOperationCanevas::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
    if (TCanevasImage* image = ImagePrete())
        image->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TCanevasEnregistreur::Polygon(std::span<const TPointCanevas> sommets)
{
    // Vertices are flattened into x, y pairs: (10, 20), (30, 40) are logged as {10, 20, 30, 40}.
    std::vector<int> valeurs;
    for (const TPointCanevas& sommet : sommets)
    {
        valeurs.push_back(sommet.X);
        valeurs.push_back(sommet.Y);
    }
    Note(TOperationCanevas::Polygon, std::move(valeurs));
    if (TCanevasImage* image = ImagePrete())
        image->Polygon(sommets);
}

// No glyph is drawn: the cell alone is filled, at the size the fixed metrics give it.
void TCanevasEnregistreur::TextOut(int x, int y, const std::string& texte)
{
    // The cell is filled with the brush in force, at the width and height the fixed metrics give
    // the text.
    Note(TOperationCanevas::TextOut, {x, y}, texte);
    if (TCanevasImage* image = ImagePrete())
        image->FillRect(x, y, x + LargeurTexte(texte), y + TextHeight(texte));
}

int TCanevasEnregistreur::HauteurCaractere() const
{
    int hauteur = 0;
    // For Taille 12 at 96 dpi: 12 × 96 / 72 = 16; for Hauteur -13: 13; for Hauteur 18: 18 × 5 / 6
    // = 15.
    if (Police_.Taille > 0)
        hauteur = static_cast<int>(std::lround(Police_.Taille * Resolution_ / 72.0));
    else if (Police_.Hauteur < 0)
        hauteur = -Police_.Hauteur;
    else
        hauteur = Police_.Hauteur * 5 / 6;
    // A zero size or height would give 0, so the height is kept at least 1.
    return std::max(hauteur, 1);
}

int TCanevasEnregistreur::LargeurTexte(const std::string& texte) const
{
    // With h = 16 each character is 8 wide, 9 in bold; "254,6" is then 40 pixels.
    return NombreCaracteres(texte) * (HauteurCaractere() / 2 + (Police_.Gras ? 1 : 0));
}

int TCanevasEnregistreur::TextWidth(const std::string& texte)
{
    // Only calls from the drawing code are counted here; TextOut measures through LargeurTexte
    // directly, so its cell fill adds nothing to CaracteresMesures.
    CaracteresMesures_ += NombreCaracteres(texte);
    return LargeurTexte(texte);
}

int TCanevasEnregistreur::TextHeight(const std::string& texte)
{
    // A positive Hauteur with no size is already the cell height and is returned as it stands.
    if (Police_.Taille <= 0 && Police_.Hauteur > 0)
        return Police_.Hauteur;
    const int hauteur = HauteurCaractere();
    // For h = 16 the cell is 16 + 3 = 19.
    return hauteur + hauteur / 5;
}

TColor TCanevasEnregistreur::Pixels(int x, int y)
{
    // A page keeps no image, so every read gives CouleurIllisible.
    return Image_ ? Image_->Pixels(x, y) : CouleurIllisible;
}

void TCanevasEnregistreur::Pixels(int x, int y, TColor couleur)
{
    // The written colour is logged in Couleur; the text stays empty.
    Note(TOperationCanevas::Pixels, {x, y}, {}, couleur);
    if (Image_)
        Image_->Pixels(x, y, couleur);
}

void TCanevasEnregistreur::FixeTitre(const std::string& titre)
{
    Note(TOperationCanevas::FixeTitre, {}, titre);
}

bool TCanevasEnregistreur::Debute()
{
    Note(TOperationCanevas::Debute, {});
    // A test printer always starts successfully.
    return true;
}

void TCanevasEnregistreur::NouvellePage()
{
    Note(TOperationCanevas::NouvellePage, {});
}

void TCanevasEnregistreur::Termine()
{
    Note(TOperationCanevas::Termine, {});
}

std::vector<TAppelCanevas> TCanevasEnregistreur::Textes() const
{
    std::vector<TAppelCanevas> textes;
    // The entries are copied out of the log, in the order they were drawn.
    std::copy_if(Journal_.begin(), Journal_.end(), std::back_inserter(textes),
                 [](const TAppelCanevas& appel) { return appel.Operation == TOperationCanevas::TextOut; });
    return textes;
}

void AssureApplicationGraphique()
{
    // An application already made, for instance by AssureApplicationQt, is reused rather than
    // doubled.
    if (QCoreApplication::instance() != nullptr)
        return;
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than locals.
    static int argc = 1;
    static char nom[] = "quivane_test";
    static char* argv[] = {nom, nullptr};
    ::testing::AddGlobalTestEnvironment(new TApplicationDeTest(new QApplication(argc, argv)));
}

::testing::AssertionResult TexteDessine(const TCanevasEnregistreur& canevas, const TTexteAttendu& attendu)
{
    // Only TextOut entries are searched; other logged calls never match.
    const std::vector<TAppelCanevas> textes = canevas.Textes();
    const auto trouve = [&](const TAppelCanevas& appel) { return Correspond(appel, attendu); };
    if (std::any_of(textes.begin(), textes.end(), trouve))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult echec = ::testing::AssertionFailure();
    // On failure every text drawn is listed, so that a near miss in place, font or colour shows at
    // once.
    echec << "no text \"" << attendu.Texte << "\" drawn as expected; texts drawn:";
    for (const TAppelCanevas& appel : textes)
        echec << "\n  " << Decrit(appel);
    return echec;
}
