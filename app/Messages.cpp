// The program's message boxes and its yes/no question, all shown in the one question window.
#include "app/Messages.h"

#include "app/Etat.h"
#include "app/Texte.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

// The width grows with the caption beyond `seuil` characters, in proportion to `base` over `diviseur` characters.
int LargeurSelonTitre(const std::string& titre, int base, int seuil, int diviseur)
{
    // The caption's character count, not its bytes, sets the width: with base 320, threshold 50
    // and divisor 50, a 60-character caption gives 60 * 320 / 50 = 384, and any caption of 50 or
    // fewer keeps 320.
    const int n = NombreCaracteres(titre);
    return n <= seuil ? base : n * base / diviseur;
}

void Montre(const TQuestion& question)
{
    MessageBeep(BipExclamation);
    // Without an installed question window the answer falls back to Non for a yes/no question and
    // to Ok otherwise, so a question no one saw is never taken as accepted.
    TReponse reponse = question.Boutons == TBoutonsQuestion::OuiNon ? ReponseNon : ReponseOk;
    if (Services().Question != nullptr)
        reponse = Services().Question->Pose(question);
    // Both answer fields get the same value, whichever of them the caller reads.
    Etat.Reponse = reponse;
    Etat.BoutonInterrogation = reponse;
}

TQuestion Avertissement(const std::string& titre, const std::string& texte, TIconeQuestion icone, int largeur)
{
    TQuestion question;
    question.Titre = titre;
    question.Ligne1 = texte;
    question.Icone = icone;
    question.Boutons = TBoutonsQuestion::Ok;
    question.LibelleOk = "&Ok";
    question.Largeur = largeur;
    return question;
}

}

void AfficheAvertissement(const std::string& titre, const std::string& texte)
{
    Montre(Avertissement(titre, texte, TIconeQuestion::Avertissement, LargeurSelonTitre(titre, 320, 50, 50)));
}

void AfficheAvertissementLarge(const std::string& titre, const std::string& texte)
{
    TQuestion question =
        Avertissement(titre, texte, TIconeQuestion::Avertissement, LargeurSelonTitre(titre, 420, 65, 65));
    // The text area stays 90 narrower than the box, whatever width the caption gave it.
    question.LargeurTexte = question.Largeur - 90;
    Montre(question);
}

void AfficheMessageDisque(const std::string& titre, const std::string& texte)
{
    Montre(Avertissement(titre, texte, TIconeQuestion::Disque, LargeurSelonTitre(titre, 320, 50, 50)));
}

void PoseQuestion(const std::string& titre, const std::string& texte)
{
    TQuestion question;
    question.Titre = titre;
    question.Ligne1 = texte;
    question.Icone = TIconeQuestion::Stop;
    question.Boutons = TBoutonsQuestion::OuiNon;
    question.LibelleOk = "&Ok";
    question.Largeur = LargeurSelonTitre(titre, 425, 66, 66);
    // Only the question gets a fixed height; the warnings leave Hauteur at the question's own
    // value.
    question.Hauteur = 150;
    Montre(question);
}

namespace {

// A box as large as the text's lines, which may hold whole paths: the count of lines and the longest's characters.
void DimensionneSelonLignes(TQuestion& question, const std::string& texte, int largeurMinimale)
{
    constexpr int HauteurLigne = 16;
    constexpr int LargeurCaractere = 7;
    int lignes = 1;
    int plusLongue = 0;
    std::size_t debut = 0;
    // The loop runs while debut <= size, so a text ending in '\n' counts an empty last line. For
    // "ab\ncde" it finds 2 lines, the longest of 3 characters.
    for (std::size_t fin = texte.find('\n'); debut <= texte.size(); fin = texte.find('\n', debut))
    {
        const std::size_t longueur = (fin == std::string::npos ? texte.size() : fin) - debut;
        plusLongue = std::max(plusLongue, NombreCaracteres(texte.substr(debut, longueur)));
        if (fin == std::string::npos)
            break;
        ++lignes;
        debut = fin + 1;
    }
    // For "ab\ncde" the width is 100 + 3 * 7 = 121, raised to the minimum given (359 for
    // AfficheMessage); the height is 50 + 2 * 16 = 82, raised to 100.
    question.Largeur = std::max(largeurMinimale, 100 + plusLongue * LargeurCaractere);
    question.Hauteur = std::max(100, 50 + lignes * HauteurLigne);
}

}

void AfficheMessage(const std::string& texte)
{
    TQuestion question;
    question.Titre = "Quivane";
    question.Ligne1 = texte;
    question.Boutons = TBoutonsQuestion::Ok;
    question.LibelleOk = "OK";
    DimensionneSelonLignes(question, texte, 359);
    // Unlike Montre, this box neither beeps nor offers Non: its only answer is Ok.
    TReponse reponse = ReponseOk;
    if (Services().Question != nullptr)
        reponse = Services().Question->Pose(question);
    Etat.Reponse = reponse;
    Etat.BoutonInterrogation = reponse;
}

void AfficheAvertissementChemins(const std::string& titre, const std::string& texte)
{
    // The width 0 is only a placeholder: the line sizing below replaces it, with the caption's
    // width as its minimum.
    TQuestion question = Avertissement(titre, texte, TIconeQuestion::Avertissement, 0);
    DimensionneSelonLignes(question, texte, LargeurSelonTitre(titre, 420, 65, 65));
    question.LargeurTexte = question.Largeur - 90;
    Montre(question);
}

void SonneBip(int type)
{
    MessageBeep(type);
}
