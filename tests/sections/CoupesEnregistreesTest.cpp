// Every form's section, on screen and on paper, in a few variants of its design, reduced to a fingerprint of the
// canvas calls and the banner it leaves: the section drawers share routines, and a change in one of them must not
// move a single call of any form unnoticed. A deliberate change of a drawing takes the new row the failure prints.
#include "CoupesDeTest.h"
#include "optics/PrepareVues.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "sections/EtatCoupes.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using T = TTypeInstrument;

// FNV-1a over 64 bits: the same calls in the same order give the same number on every machine.
class TEmpreinte
{
public:
    // Feeds the value's eight bytes, lowest first, each one XORed into the state and then
    // multiplied by the FNV prime. Every field therefore counts as a full 64-bit value, whatever
    // its own type, so 1 and 256 hash differently even when both would fit in a byte.
    void Ajoute(std::int64_t v)
    {
        for (int i = 0; i < 8; ++i)
        {
            // The shift is arithmetic, but the mask keeps only one byte, so -1 feeds eight 0xFF
            // bytes and 0 feeds eight zero bytes.
            Valeur_ ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xFF;
            Valeur_ *= 0x100000001B3ULL;
        }
    }
    // The length goes in before the characters, so adjacent strings cannot trade characters
    // unnoticed: "ab" then "c" differs from "a" then "bc". Each character goes through the integer
    // overload.
    void Ajoute(const std::string& texte)
    {
        Ajoute(static_cast<std::int64_t>(texte.size()));
        for (const char c : texte)
            Ajoute(c);
    }
    std::uint64_t Valeur() const { return Valeur_; }

private:
    // The standard FNV-1a 64-bit offset basis; an empty log still leaves a fingerprint from the
    // banner fields hashed after it.
    std::uint64_t Valeur_ = 0xCBF29CE484222325ULL;
};

// Hashes every recorded call in log order: operation, argument count, the arguments, then the
// text, colour, pen, brush and font. The argument count comes first so that calls with different
// numbers of values cannot run together. Reordering, adding or restyling any call changes the
// result.
std::uint64_t Empreinte(const TCanevasEnregistreur& canevas)
{
    TEmpreinte e;
    for (const TAppelCanevas& appel : canevas.Journal())
    {
        e.Ajoute(static_cast<std::int64_t>(appel.Operation));
        e.Ajoute(static_cast<std::int64_t>(appel.Valeurs.size()));
        for (const int v : appel.Valeurs)
            e.Ajoute(v);
        e.Ajoute(appel.Texte);
        e.Ajoute(appel.Couleur);
        e.Ajoute(appel.Stylo.Couleur);
        e.Ajoute(appel.Stylo.Epaisseur);
        e.Ajoute(static_cast<std::int64_t>(appel.Stylo.Style));
        e.Ajoute(appel.Pinceau.Couleur);
        e.Ajoute(static_cast<std::int64_t>(appel.Pinceau.Style));
        e.Ajoute(appel.Police.Nom);
        e.Ajoute(appel.Police.Hauteur);
        e.Ajoute(appel.Police.Taille);
        e.Ajoute(appel.Police.Gras);
        e.Ajoute(appel.Police.Couleur);
    }
    // The banner is not a canvas call but state the drawer leaves in EtatCoupes, so it is hashed
    // after the log. An absent left position hashes as -1.
    e.Ajoute(EtatCoupes.BandeauOcculte.Legende);
    e.Ajoute(EtatCoupes.BandeauOcculte.Couleur);
    e.Ajoute(EtatCoupes.BandeauOcculte.Visible);
    e.Ajoute(EtatCoupes.BandeauOcculte.Place.Gauche.value_or(-1));
    return e.Valeur();
}

// The variants of a design: as built, with a two-lens device, with an eyepiece (afocal), with the mirrors'
// thicknesses given where the design has none and the other way round (the drawers substitute their own), with half
// the secondary's diameter, the refractor's objective mode with the device, a device with a lens of no diameter,
// which the sections refuse, and a device with a narrow stop between its lenses and a stop as wide as they are last.
constexpr int NombreVariantes = 8;
// Indexed by variant number and used only in failure messages, so their order must follow the
// cases of ConstruitVariante and the columns of Attendues.
const char* const NomsVariantes[NombreVariantes] = {
    "seule",    "dispositif",          "oculaire",   "sans epaisseur", "petit secondaire",
    "objectif", "dispositif invalide", "diaphragmes"};

// Starts from the form as built on every call, so the edits of one variant never carry over into
// the next.
void ConstruitVariante(T forme, int variante)
{
    ConstruitFormeDerivee(forme);
    // Variant 5 differs from variant 1 only by this flag. In the table, most forms have equal
    // fingerprints in columns 1 and 5; the refractor's differ.
    Edition.LongueurTotaleAffichee = variante == 5;
    switch (variante)
    {
    case 1: DispositifDeuxLentilles(); break;
    case 2: DispositifOculaire(); break;
    case 3:
        // Each thickness is toggled: a given one becomes 0, and a missing one is set from a
        // diameter. For example, an entry diameter of 200 with no primary thickness gives 25.
        Instrument.EpaisseurPrimaire = Instrument.EpaisseurPrimaire > 0 ? 0 : Instrument.DiametreEntree / 8;
        Instrument.EpaisseurSecondaire = Instrument.EpaisseurSecondaire > 0 ? 0 : Instrument.DiametreSecondaire / 6;
        // Each edit is followed by RederiveForme, as the device builders do.
        RederiveForme();
        break;
    case 4:
        // Halves the secondary's diameter, for example 60 becomes 30, and then re-derives.
        Instrument.DiametreSecondaire /= 2;
        RederiveForme();
        break;
    case 5: DispositifDeuxLentilles(); break;
    case 6:
        DispositifDeuxLentilles();
        // Zeroes one surface's diameter after the two-lens device is built. Since the sections
        // refuse such a device, column 6 holds the same paper fingerprint, 0xB56B3A539307CF23, for
        // every form.
        Dispositif.DiametreDioptre[3] = 0;
        RederiveForme();
        break;
    case 7:
        // Six surfaces, with stop rows marked by RayonDiaphragme: a 20 mm stop between the lenses
        // and a 40 mm one last. Their thicknesses, 4+5+5+4+10+45, add up to 73, the same total as
        // the two-lens device's 4+5+4+60.
        Dispositif.NombreDioptres = 6;
        LigneDispositif(1, 200, 4, 40, BK7);
        LigneDispositif(2, -200, 5, 40, Air);
        LigneDispositif(3, RayonDiaphragme, 5, 20, Air);
        LigneDispositif(4, -300, 4, 40, F2);
        LigneDispositif(5, 300, 10, 40, Air);
        LigneDispositif(6, RayonDiaphragme, 45, 40, Air);
        AppliqueIndices();
        RederiveForme();
        break;
    default: break;
    }
}

// One table row: a form and its eight screen and eight paper fingerprints, indexed by variant.
struct TEmpreintesForme
{
    T Forme;
    std::array<std::uint64_t, NombreVariantes> Ecran;
    std::array<std::uint64_t, NombreVariantes> Papier;
};

// Taken from the drawers as they were when the fingerprint was introduced.
const TEmpreintesForme Attendues[] = {
    {T::Newton,
     {0x6DC859A639F1DE57, 0x8F7D612C7DF73C87, 0xF8EB5D9AB0421AB6, 0x9E09ECD30985B65F, 0x44CAA5831FD310AD,
      0x8F7D612C7DF73C87, 0xF75F3D8697884E27, 0x8ADD6E28DA822966},
     {0x1FA07851DFA272F7, 0x165C7D94E9BB016C, 0xC5E9DEDA5B94A3CE, 0xD7F8F766B23C0FCA, 0x466D616AF6C79A8A,
      0x165C7D94E9BB016C, 0xB56B3A539307CF23, 0x9E4C9C7C415E4E00}},
    {T::Cassegrain,
     {0xBBEA43CAB75847BD, 0x6BFA972ACA63E27B, 0x07692E8751437031, 0x2866C2A1D8364057, 0x607313DB93D0FAE8,
      0x6BFA972ACA63E27B, 0x49068DAD3A622A85, 0x036EFA1E0C529472},
     {0xD7FA5FEF99526419, 0xB1A8BBF9754C6591, 0xBA098774AF0C1237, 0x670E548BAFC76C9D, 0x39E3AF3BAC923BA2,
      0xB1A8BBF9754C6591, 0xB56B3A539307CF23, 0xD334167E828497D0}},
    {T::RitcheyChretien,
     {0xBBEA43CAB75847BD, 0x6BFA972ACA63E27B, 0x07692E8751437031, 0x2866C2A1D8364057, 0x607313DB93D0FAE8,
      0x6BFA972ACA63E27B, 0x49068DAD3A622A85, 0x036EFA1E0C529472},
     {0xD7FA5FEF99526419, 0xB1A8BBF9754C6591, 0xBA098774AF0C1237, 0x670E548BAFC76C9D, 0x39E3AF3BAC923BA2,
      0xB1A8BBF9754C6591, 0xB56B3A539307CF23, 0xD334167E828497D0}},
    {T::Gregory,
     {0xA5BB5E17DC0B3B6E, 0xD44D7C5F3FCFDC42, 0x475444A77C256474, 0xCFD30C6752FC00A8, 0x8623CC58F1087CD6,
      0xD44D7C5F3FCFDC42, 0x49068DAD3A622A85, 0x22BDE7DC434243B2},
     {0x86A6260919126992, 0x555A8FF13E7B5E4E, 0x78EDDD102BE43649, 0x275ECD016D73DC88, 0xF50214AAACF9B436,
      0x555A8FF13E7B5E4E, 0xB56B3A539307CF23, 0x72A3592BB802E678}},
    {T::Schmidt,
     {0xAEB63743BF09BECD, 0x4DA1519F76CF7E74, 0x72D9EA675EE50FDC, 0x72B1B3E1BDAE54CF, 0xAEB63743BF09BECD,
      0x4DA1519F76CF7E74, 0xB476D06057AB0626, 0xC5BE29AD8773850C},
     {0x83B3CCC89D970721, 0xAB01363967F00A6E, 0xA85CC9466C436A2E, 0x72E0D68866A582FF, 0x83B3CCC89D970721,
      0xAB01363967F00A6E, 0xB56B3A539307CF23, 0x469F3C686C55811B}},
    {T::SchmidtCassegrain,
     {0xBF7B3ED8EA32328C, 0x55DCC4A9756A8FE3, 0xFEC9A12E80593427, 0x09B4BBE3F86E532C, 0x4189AEC5E677BF71,
      0x55DCC4A9756A8FE3, 0x49068DAD3A622A85, 0x8DDDE52C8860825F},
     {0x9AB22504AB45D75F, 0x52F2CD9EB4BB9599, 0xE0D35D37958DD0BD, 0xA5569D9754003B18, 0xF97D37C982E4B492,
      0x52F2CD9EB4BB9599, 0xB56B3A539307CF23, 0xD1D25AD58DD99856}},
    {T::Maksutov,
     {0x2EDD346654D93F44, 0x8B5C7994AEF4A0E2, 0x4DB216C8B76E5B5C, 0x60950FDB2E56BAE2, 0x2EDD346654D93F44,
      0x8B5C7994AEF4A0E2, 0x49068DAD3A622A85, 0xA0423E4521630D5A},
     {0xE257E0C30BB4F2E8, 0x3BB06DB9036BD722, 0xA65D10280548DF8B, 0x3D5F3AD734B88AFC, 0xE257E0C30BB4F2E8,
      0x3BB06DB9036BD722, 0xB56B3A539307CF23, 0x507372DA3583BA65}},
    {T::MaksutovCassegrain,
     {0x57969FBBA3A1288F, 0x981D1361DC23F370, 0xB97A546E2BD03B30, 0x779724E38D9966CF, 0xD83DE17953378EA2,
      0x981D1361DC23F370, 0x8386A6B08CCB6836, 0xD19568C3E8C28BC8},
     {0x2C0063FF63B29A66, 0x11407EA6F437C5B5, 0xB4F745D49AEFDCE3, 0xB661755C70076E4C, 0x11BF542A51155B70,
      0x11407EA6F437C5B5, 0xB56B3A539307CF23, 0x1F2E51960B61D0C0}},
    {T::Lunette,
     {0xFFA934D21BD8EE2C, 0x6106124F4AABD384, 0x23411055E7739E67, 0xFFA934D21BD8EE2C, 0xFFA934D21BD8EE2C,
      0x61BB94EA6D95925F, 0x49068DAD3A622A85, 0x1EEA25E0719BD66E},
     {0x409DC22084155012, 0x02079C82EB04B3FE, 0x462E6D8A7700C90D, 0x409DC22084155012, 0x409DC22084155012,
      0x23C1A9585EEABE25, 0xB56B3A539307CF23, 0x0A8752D3208F9797}},
    {T::Schwarzschild,
     {0x1834C51131A73EF9, 0xAF121EE735497AFA, 0x3B6B2D2F377A7C8F, 0xFE7F2F8735ADB881, 0x77364A6868FFA337,
      0xAF121EE735497AFA, 0x49068DAD3A622A85, 0x5EA922050D73D08E},
     {0x73F9A4D9F5B247AC, 0x5F73C1199AA4F1E4, 0xE2481CD6A1BCE90B, 0xFFDE35AEDEB82C84, 0x19C5FF81512DE4F6,
      0x5F73C1199AA4F1E4, 0xB56B3A539307CF23, 0xFCA491ABB28CC0CA}},
    {T::MaksutovNewton,
     {0x1DF7303B99E7C390, 0x718E89BD1F61DF4D, 0x1C9E89BC10EF05FE, 0x7E1B0422BB34AD28, 0x751700596A47BD88,
      0x718E89BD1F61DF4D, 0x49068DAD3A622A85, 0x956C05A1B9F421D3},
     {0x7B1B9565469BF3F9, 0x17A4D91AD7AE61B5, 0x3CF62FA1DBAA49CF, 0x222B514CFE026BD5, 0xB4897E4D524FCF58,
      0x17A4D91AD7AE61B5, 0xB56B3A539307CF23, 0x0194146BFBF885BA}},
    {T::DallKirkham,
     {0xBBEA43CAB75847BD, 0x6BFA972ACA63E27B, 0x07692E8751437031, 0x2866C2A1D8364057, 0x607313DB93D0FAE8,
      0x6BFA972ACA63E27B, 0x49068DAD3A622A85, 0x036EFA1E0C529472},
     {0xD7FA5FEF99526419, 0xB1A8BBF9754C6591, 0xBA098774AF0C1237, 0x670E548BAFC76C9D, 0x39E3AF3BAC923BA2,
      0xB1A8BBF9754C6591, 0xB56B3A539307CF23, 0xD334167E828497D0}},
    {T::KlevtsovCassegrain,
     {0x81995E5538F7FF2F, 0x70910650EA6BC518, 0x3C2DE8723B9ABAF6, 0xA16341497D57E4C5, 0x977352113986A69D,
      0x70910650EA6BC518, 0x49068DAD3A622A85, 0xE82748F29BF8A409},
     {0xCCE6B68076AA086F, 0x7771899E135E235F, 0x49336AC9A189683C, 0xDF073FE0DB5E4E97, 0x0C9023E9AEA4F1DB,
      0x7771899E135E235F, 0xB56B3A539307CF23, 0xAD8AA355C096C028}},
    {T::LurieHoughton,
     {0x4FF2D2033A3A5499, 0x1FCEF24C5AA067DF, 0x67FF39F61C3B8893, 0x43FB86661CFD5976, 0xBA0C1BC37FACA893,
      0x1FCEF24C5AA067DF, 0x49068DAD3A622A85, 0x7CF2A33F3FF17D8E},
     {0xDE30EDBA90E0EFB2, 0xECBD9FF203221CAC, 0x9E5A2AD9A05F8439, 0x8B56CF9DE25F2187, 0xC03A0D3FFB57A99D,
      0xECBD9FF203221CAC, 0xB56B3A539307CF23, 0x518349C36F25A47A}},
    {T::HoughtonCassegrain,
     {0xBE58C7A5958EFC8A, 0x8976960D60BC085F, 0xFCF386ADBCCF10C1, 0x3ABF9F45F9A00A23, 0x717A8E253C108591,
      0x8976960D60BC085F, 0x49068DAD3A622A85, 0x406E239F69DF62AD},
     {0x1FA0588E98155D94, 0x01B8554A6463D449, 0xDB2977F66C3DD8F5, 0x6BCED7805B967B66, 0xBE40A434F41218AE,
      0x01B8554A6463D449, 0xB56B3A539307CF23, 0x9E761B7EA2B6D0A4}},
    {T::SchmidtNewton,
     {0xA60F14FBB8AF4D3C, 0xBCCD91F9D1176A59, 0xA921CD0F1D0A107E, 0xFAE688A82526F430, 0x1851630785803D5D,
      0xBCCD91F9D1176A59, 0xB476D06057AB0626, 0x3A08E8C59F0AEC49},
     {0x329FFF69BFDFB33C, 0xA30FC3D03A59C276, 0x10838A9D81EA89FE, 0xE33444E44E288280, 0x4E8F8D8A1351360C,
      0xA30FC3D03A59C276, 0xB56B3A539307CF23, 0x356CCB97565D9ACE}},
};

// The form's fingerprints as the table writes them.
std::string Ligne(const TEmpreintesForme& e)
{
    // Builds the row in the table's own layout, so a deliberate change can paste it in after the
    // form's name.
    std::string ligne;
    char nombre[32];
    // Screen first, then paper. The first group opens with "{" and the second with ", {", giving
    // "{...}, {...}".
    for (const auto* empreintes : {&e.Ecran, &e.Papier})
    {
        ligne += ligne.empty() ? "{" : ", {";
        for (std::size_t i = 0; i < empreintes->size(); ++i)
        {
            // Zero-padded, uppercase, 16 hex digits, as in the table. The longest piece, ", 0x"
            // plus 16 digits plus the terminator, is 21 bytes and fits in the 32-byte buffer.
            std::snprintf(nombre, sizeof nombre, "%s0x%016llX", i ? ", " : "",
                          static_cast<unsigned long long>((*empreintes)[i]));
            ligne += nombre;
        }
        ligne += "}";
    }
    return ligne;
}

class CoupesEnregistrees : public CoupeDeTest
{};

TEST_F(CoupesEnregistrees, ChaqueFormeDessineEtImprimeLesMemesAppels)
{
    // The table needs one row per form in FormesInstrument, so a new form fails here before
    // anything is drawn.
    ASSERT_EQ(std::size(Attendues), FormesInstrument.size());
    for (const TEmpreintesForme& attendue : Attendues)
    {
        // Every variant is computed before any comparison, so each failure can print the form's
        // complete new row rather than a partial one.
        TEmpreintesForme obtenue{attendue.Forme, {}, {}};
        for (int v = 0; v < NombreVariantes; ++v)
        {
            // Each variant rebuilds the design, then prepares the views before both the screen
            // drawing and the print.
            ConstruitVariante(attendue.Forme, v);
            TCanevasEnregistreur ecran(762, 550);
            PrepareVues();
            DessineCoupeInstrument(ecran);
            obtenue.Ecran[static_cast<std::size_t>(v)] = Empreinte(ecran);
            // Imprime resets the print position and settings each time, so the paper fingerprint
            // does not depend on the variant printed before it.
            const auto page = Imprime();
            obtenue.Papier[static_cast<std::size_t>(v)] = Empreinte(*page);
        }
        for (int v = 0; v < NombreVariantes; ++v)
        {
            const auto i = static_cast<std::size_t>(v);
            // The form appears as its enum's integer value, followed by the variant's name and the
            // full row now produced.
            SCOPED_TRACE(std::string("form ") + std::to_string(static_cast<int>(attendue.Forme)) + ", " +
                         NomsVariantes[v] + "; the form's fingerprints are now\n" + Ligne(obtenue));
            // The screen and paper fingerprints are checked separately, so a failure shows which
            // of the two outputs moved.
            EXPECT_EQ(obtenue.Ecran[i], attendue.Ecran[i]) << "on screen";
            EXPECT_EQ(obtenue.Papier[i], attendue.Papier[i]) << "on paper";
        }
    }
}

} // namespace
