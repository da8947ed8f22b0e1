// The one instance of the shell's shared state.
#include "app/Etat.h"

TEtatApplication Etat;

void ReinitialiseEtatApplication()
{
    // Assigning a value-initialised record gives each member its default initialiser, so
    // PositionNoms goes back to 1 and NumeroSession to -1.
    Etat = TEtatApplication{};
}

TNomsDocument NomsDocument()
{
    // Returns a copy of the same four fields that RemetNomsDocument writes back.
    return {Etat.CheminDocument, Etat.CheminAffiche, Etat.NomEnregistrement, Etat.DocumentNomme};
}

void OublieNomDocument()
{
    Etat.CheminDocument.clear();
    Etat.NomEnregistrement.clear();
    Etat.DocumentNomme = false;
}

void RemetNomsDocument(const TNomsDocument& noms)
{
    Etat.CheminDocument = noms.CheminDocument;
    Etat.CheminAffiche = noms.CheminAffiche;
    Etat.NomEnregistrement = noms.NomEnregistrement;
    Etat.DocumentNomme = noms.DocumentNomme;
}

void OublieNomsDonnes()
{
    Etat.NomsDonnes = TNomsDocument{};
    // 1 is the same starting position a new run's record holds.
    Etat.PositionNoms = 1;
}
