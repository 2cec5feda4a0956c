/*
 * Holds the help as one Portuguese text with a place, %1, for the option lines of the time code
 * forms, and a table of those lines by form. helpText joins the two. The English is found by
 * comparing whole texts, so a change of a single character here leaves the text without its
 * English until the translation has the same change, and an English run then shows the Portuguese.
 * The options are parsed in Options.cpp from a table of its own, so an option added or renamed
 * there needs its lines changed here by hand.
 */
#pragma once

#include <string>
#include <string_view>

#include "Message.h"

namespace tempirel::commandline {

// --help, in Portuguese; its English is in the translation file. The lines
// of the forms' options go in its %1 (helpText).
inline constexpr std::string_view HelpText =
    translatable("CommandLine", "Uso: tempirel [OPÇÃO]\n"
                                "     tempirel --calc TIMECODE OP TIMECODE [OP TIMECODE]... [OPÇÃO]...\n"
                                "     tempirel --sum [OPÇÃO]... < ARQUIVO\n"
                                "\n"
                                "Uma calculadora de timecodes para trabalhos de vídeo e áudio. Sem opções,\n"
                                "abre a janela, que conta HH:MM'SS\"FF a um número inteiro de frames por\n"
                                "segundo; a caixa Drop-frame (Alt+D) conta HH:MM'SS;FF a 30 ou 60,\n"
                                "Ctrl+Shift+C copia o resultado para programas de edição (HH:MM:SS:FF, ou\n"
                                "HH:MM:SS;FF em drop-frame) e a Fita de cálculos (Ctrl+H) salva um arquivo\n"
                                "que tempirel --sum --fps TAXA [--drop-frame] lê de volta. A fita fica\n"
                                "guardada em $XDG_STATE_HOME/tempirel/tape.txt (normalmente\n"
                                "~/.local/state/tempirel/tape.txt); o botão Limpar da fita a esvazia.\n"
                                "\n"
                                "Opções:\n"
                                "  -h, --help         mostra esta ajuda e sai\n"
                                "  -v, --version      mostra a versão e sai\n"
                                "  --calc             calcula TIMECODE OP TIMECODE [OP TIMECODE]... da esquerda\n"
                                "                     para a direita, sem janela, escreve o timecode do\n"
                                "                     resultado e sai\n"
                                "  --sum              escreve o total dos timecodes da entrada padrão, um por\n"
                                "                     linha; linhas em branco e as que começam com # são puladas\n"
                                "  --fps TAXA         a taxa de frames, um número inteiro de frames por\n"
                                "                     segundo, 1 ou mais, lido como a janela o lê (padrão 30);\n"
                                "                     para 29,97 use --fps 30 --ntsc ou --fps 30 --drop-frame\n"
                                "  --frames           escreve também as contagens de frames: com --calc a de\n"
                                "                     cada operando, depois a do resultado após o seu timecode\n"
                                "  --drop-frame       timecodes drop-frame, HH:MM:SS;FF, com --fps 30, 60 ou 120\n"
                                "                     (29,97, 59,94 ou 119,88 frames por segundo)\n"
                                "  --ntsc             cada frame dura 1001/1000 do normal (29,97 para --fps\n"
                                "                     30): para --real-time e --to-fps; implícito em\n"
                                "                     --drop-frame\n"
                                "  --real-time        escreve também cada duração no relógio, HH:MM:SS.mmm\n"
                                "  --to-fps TAXA      escreve também o resultado em outra taxa de frames, com o\n"
                                "                     mesmo tempo real, arredondado para o frame mais próximo\n"
                                "  --to-drop-frame    com --to-fps 30, 60 ou 120: em timecodes drop-frame\n"
                                "  --to-ntsc          com --to-fps: na taxa NTSC, sem drop-frame\n"
                                "%1"
                                "\n"
                                "Um timecode é escrito como a janela o escreve, HH:MM'SS\"FF, ou como os\n"
                                "campos o colam: 01:02:03:04, 01;02;03;04, 01.02.03.04 ou 01020304; os frames\n"
                                "podem vir depois de um ';'. Com --drop-frame, um rótulo que o drop-frame pula\n"
                                "(00:01:00;00) é recusado. OP é um de + - x / (* também multiplica). Para o\n"
                                "shell, ponha entre aspas um timecode com ' \" ou ; e o *. Com --calc, um\n"
                                "trecho de dois dígitos que não é um número é informado na saída de erro e\n"
                                "lido como 0, como na janela.\n"
                                "\n"
                                "Cada saída é uma linha: com --frames e --calc, primeiro a contagem de frames\n"
                                "de cada operando; depois o timecode do resultado, com --frames sua contagem\n"
                                "de frames, com --real-time seu tempo real; depois o mesmo para o resultado na\n"
                                "taxa de --to-fps. Com --real-time, o tempo real de um operando vem depois da\n"
                                "sua contagem de frames. As mensagens vão para a saída de erro, cada linha\n"
                                "começando com \"tempirel: \", depois do que já foi escrito na saída padrão.\n"
                                "\n"
                                "Status de saída: 0 concluído; 1 o cálculo falhou (uma taxa de frames que não\n"
                                "é um número inteiro, uma divisão por zero, um estouro de inteiro, um rótulo\n"
                                "drop-frame recusado, uma linha de --sum que não é um timecode), a saída não\n"
                                "pôde ser escrita (disco cheio, pipe fechado) ou, sem opções, a janela não\n"
                                "pôde ser aberta (sem display); 2 a linha de comando estava errada (uma opção\n"
                                "desconhecida, uma taxa menor que 1, ...).\n"
                                "\n"
                                "Exemplos:\n"
                                "  tempirel --calc 00:01:00:00 + 00:00:30:00\n"
                                "  tempirel --calc \"01:02'03\\\"04\" x 00:00:00:02 --fps 25 --frames\n"
                                "  tempirel --calc '01:00:00;00' - '00:10:00;00' + '00:00:01;00' --drop-frame\n"
                                "  cut -f2 tapelog.tsv | tempirel --sum --fps 30 --drop-frame --real-time\n"
                                "  tempirel --calc 01:00:00:00 + 00:00:00:00 --fps 25 \\\n"
                                "      --to-fps 30 --to-drop-frame\n"
                                "  tempirel --calc 00:01:30:00 + 00:00:10:00 --editing-form\n"
                                "      escreve 00:01:40:00, como uma célula CSV ou um programa de edição aceita\n");

// The help's lines of each form the command line takes as an option,
// --NAME-form, by the form's name in the core's table of forms.
struct FormHelp {
    // The form's name as the core's table has it, without the dashes and the "-form" of the
    // option: the row "editing" describes --editing-form, which the parser cuts down to "editing"
    // before it looks the form up. helpText compares the names exactly. A row whose name is not in
    // the core's table is never shown, and a form without a row is still taken as an option but is
    // missing from the help. Two rows of one name would both be shown, one after the other.
    std::string_view form;
    // Whole lines, put into the help as they are. Each needs its own line feed, the last one too,
    // because the %1 is followed only by the line feed that makes the blank line after the
    // options. To line up with the other options, the option starts after 2 spaces and its
    // description after 21 characters: "  --editing-form" is 16 long and 5 spaces follow. The text
    // is translated apart from the help around it, so a row with no English would stand in
    // Portuguese within an English help.
    std::string_view text;
};
// The order of rows here does not set the order in the help, since helpText goes through the
// core's forms and searches this table for each. With the one row below, the %1 becomes three
// lines. A row for the window's own form would describe an option that the parser refuses, as
// askedForm leaves that form out. A new row needs its text inside translatable, as this one has,
// so that the translation tool finds it; the call just returns the text, which lets the table stay
// constexpr.
inline constexpr FormHelp FormHelpTexts[] = {
    {"editing",
     translatable("CommandLine", "  --editing-form     escreve os timecodes como os programas de edição e os\n"
                                 "                     arquivos CSV os aceitam, HH:MM:SS:FF (HH:MM:SS;FF em\n"
                                 "                     drop-frame)\n")},
};

// The help in the user's language, with the lines of every form that the
// command line takes as an option, in the order of the core's table.
std::string helpText(bool english);

} // namespace tempirel::commandline
