#pragma once

// Everything text-mode printing needs to know about the printer and the stationery: the device
// or file and the channel it is opened under, the printer's control codes, and the form geometry.
// Config fills device, channel and codes for a printer kind; the caller sets the geometry.
#include <QString>

#include "base/ImpressaoPerfil.h"
#include "base/ImpressaoRotinas.h"
#include "base/NelmaraExport.h"

namespace nelmara {

class NELMARA_EXPORT ImpressaoCFG {
public:
    // Printer kinds.
    enum P_CFG : int { CFG_EPSON = 0, CFG_LEXMAKS = 1 };

    explicit ImpressaoCFG(PerfilImpressao perfil = PerfilImpressaoBiblioteca());
    virtual ~ImpressaoCFG();

    // Reads "Printer Name" ("PRN:" when empty) and takes the next free channel number; for
    // CFG_EPSON sets the ESC/P codes, for any other kind empties the device, the channel and
    // every code. The geometry is left alone. A failure is shown (and returned as false).
    bool Config(int CFG);

    // ---- Device and channel ----
    QString NomeImpressora;
    qint32 HandlePorta = 0;

    // ---- Control codes (characters 0 to 127, sent as those bytes) ----
    QString CHR_Sublinhado_Off;  // replaces "{SUB_OFF}"
    QString CHR_Negrito_Off;     // replaces "{NEG_OFF}"
    QString CHR_Italico_Off;
    QString CHR_Sublinhado_On;  // replaces "{SUB_ON}"
    QString CHR_Negrito_On;     // replaces "{NEG_ON}"
    QString CHR_Italico_On;
    QString CHR_Comprimido;  // replaces "{COM}"
    QString CHR_Expandido;
    QString CHR_Normal;  // replaces "{NOR}"
    QString CHR_Oitavos;
    QString CHR_Sextos;
    QString CHR_SetUp;  // the form-length command at its end awaits its count byte
    QString CHR_CRLF;
    QString CHR_CR;  // ends every item placed by Say
    QString CHR_LF;
    QString CHR_FF;  // replaces "{FF}"

    // ---- Form geometry ----
    qint32 TotalPaginasImpressao = 0;
    // Lines per form. Writing the height, the lines per inch or the correction recomputes it as
    // the largest whole number not above height x lines per inch + correction.
    qint32 TotalLinhasFormulario = 0;
    float LarguraFormulario = 0;  // kept only
    QString SetUpFormulario;      // composed by the caller, never sent by the library

    float AlturaFormulario() const { return altura_; }
    // These three store the value first; a line count outside 32 bits then fails (overflow) and
    // the count keeps its old value. The two texts are read by the regional settings; one that
    // is no number fails (conversion) and nothing is stored. A failure is returned, not shown.
    bool setAlturaFormulario(float altura);
    QString LinhasPolegada() const;
    bool setLinhasPolegada(const QString& texto);
    QString FatorCorrecao() const;
    bool setFatorCorrecao(const QString& texto);

    // The last failure: number, " - ", description.
    QString UltimoErro() const { return ultimoErro_; }
    const PerfilImpressao& Perfil() const { return perfil_; }

private:
    bool Falha(int numero, const QString& descricao);
    bool RecalculaLinhas();
    QString TextoDoNumero(float valor) const;

    PerfilImpressao perfil_;
    float altura_ = 0;
    float linhasPolegada_ = 0;
    float fatorCorrecao_ = 0;
    QString ultimoErro_;
};

}  // namespace nelmara
