<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; não é uma operação: use + - x ou /</source>
        <translation>&apos;%1&apos; is not an operation: use + - x or /</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um timecode</source>
        <translation>&apos;%1&apos; is not a time code</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um timecode drop-frame: %2</source>
        <translation>&apos;%1&apos; is not a drop-frame label: %2</translation>
    </message>
    <message>
        <source>Experimente &apos;tempirel --help&apos; para mais informações.</source>
        <translation>Try &apos;tempirel --help&apos; for more information.</translation>
    </message>
    <message>
        <source>saída padrão: %1</source>
        <translation>standard output: %1</translation>
    </message>
    <message>
        <source>Uso: tempirel [OPÇÃO]
     tempirel --calc TIMECODE OP TIMECODE [OP TIMECODE]... [OPÇÃO]...
     tempirel --sum [OPÇÃO]... &lt; ARQUIVO

Uma calculadora de timecodes para trabalhos de vídeo e áudio. Sem opções,
abre a janela, que conta HH:MM&apos;SS&quot;FF a um número inteiro de frames por
segundo; a caixa Drop-frame (Alt+D) conta HH:MM&apos;SS;FF a 30 ou 60,
Ctrl+Shift+C copia o resultado para programas de edição (HH:MM:SS:FF, ou
HH:MM:SS;FF em drop-frame) e a Fita de cálculos (Ctrl+H) salva um arquivo
que tempirel --sum --fps TAXA [--drop-frame] lê de volta. A fita fica
guardada em $XDG_STATE_HOME/tempirel/tape.txt (normalmente
~/.local/state/tempirel/tape.txt); o botão Limpar da fita a esvazia.

Opções:
  -h, --help         mostra esta ajuda e sai
  -v, --version      mostra a versão e sai
  --calc             calcula TIMECODE OP TIMECODE [OP TIMECODE]... da esquerda
                     para a direita, sem janela, escreve o timecode do
                     resultado e sai
  --sum              escreve o total dos timecodes da entrada padrão, um por
                     linha; linhas em branco e as que começam com # são puladas
  --fps TAXA         a taxa de frames, um número inteiro de frames por
                     segundo, 1 ou mais, lido como a janela o lê (padrão 30);
                     para 29,97 use --fps 30 --ntsc ou --fps 30 --drop-frame
  --frames           escreve também as contagens de frames: com --calc a de
                     cada operando, depois a do resultado após o seu timecode
  --drop-frame       timecodes drop-frame, HH:MM:SS;FF, com --fps 30, 60 ou 120
                     (29,97, 59,94 ou 119,88 frames por segundo)
  --ntsc             cada frame dura 1001/1000 do normal (29,97 para --fps
                     30): para --real-time e --to-fps; implícito em
                     --drop-frame
  --real-time        escreve também cada duração no relógio, HH:MM:SS.mmm
  --to-fps TAXA      escreve também o resultado em outra taxa de frames, com o
                     mesmo tempo real, arredondado para o frame mais próximo
  --to-drop-frame    com --to-fps 30, 60 ou 120: em timecodes drop-frame
  --to-ntsc          com --to-fps: na taxa NTSC, sem drop-frame
%1
Um timecode é escrito como a janela o escreve, HH:MM&apos;SS&quot;FF, ou como os
campos o colam: 01:02:03:04, 01;02;03;04, 01.02.03.04 ou 01020304; os frames
podem vir depois de um &apos;;&apos;. Com --drop-frame, um rótulo que o drop-frame pula
(00:01:00;00) é recusado. OP é um de + - x / (* também multiplica). Para o
shell, ponha entre aspas um timecode com &apos; &quot; ou ; e o *. Com --calc, um
trecho de dois dígitos que não é um número é informado na saída de erro e
lido como 0, como na janela.

Cada saída é uma linha: com --frames e --calc, primeiro a contagem de frames
de cada operando; depois o timecode do resultado, com --frames sua contagem
de frames, com --real-time seu tempo real; depois o mesmo para o resultado na
taxa de --to-fps. Com --real-time, o tempo real de um operando vem depois da
sua contagem de frames. As mensagens vão para a saída de erro, cada linha
começando com &quot;tempirel: &quot;, depois do que já foi escrito na saída padrão.

Status de saída: 0 concluído; 1 o cálculo falhou (uma taxa de frames que não
é um número inteiro, uma divisão por zero, um estouro de inteiro, um rótulo
drop-frame recusado, uma linha de --sum que não é um timecode), a saída não
pôde ser escrita (disco cheio, pipe fechado) ou, sem opções, a janela não
pôde ser aberta (sem display); 2 a linha de comando estava errada (uma opção
desconhecida, uma taxa menor que 1, ...).

Exemplos:
  tempirel --calc 00:01:00:00 + 00:00:30:00
  tempirel --calc &quot;01:02&apos;03\&quot;04&quot; x 00:00:00:02 --fps 25 --frames
  tempirel --calc &apos;01:00:00;00&apos; - &apos;00:10:00;00&apos; + &apos;00:00:01;00&apos; --drop-frame
  cut -f2 tapelog.tsv | tempirel --sum --fps 30 --drop-frame --real-time
  tempirel --calc 01:00:00:00 + 00:00:00:00 --fps 25 \
      --to-fps 30 --to-drop-frame
  tempirel --calc 00:01:30:00 + 00:00:10:00 --editing-form
      escreve 00:01:40:00, como uma célula CSV ou um programa de edição aceita
</source>
        <translation>Usage: tempirel [OPTION]
       tempirel --calc TIMECODE OP TIMECODE [OP TIMECODE]... [OPTION]...
       tempirel --sum [OPTION]... &lt; FILE

A calculator for the time codes of video and audio work. With no option it
opens its window, which counts HH:MM&apos;SS&quot;FF at an integer frame rate; its
Drop-frame box (Alt+D) counts HH:MM&apos;SS;FF at 30 or 60, Ctrl+Shift+C copies
the result for editing software (HH:MM:SS:FF, or HH:MM:SS;FF in drop-frame),
and its tape of calculations (Ctrl+H) saves a file that
tempirel --sum --fps RATE [--drop-frame] reads back. The tape is kept in
$XDG_STATE_HOME/tempirel/tape.txt (usually ~/.local/state/tempirel/tape.txt);
the tape&apos;s Clear button empties it.

Options:
  -h, --help         show this help and exit
  -v, --version      show the version and exit
  --calc             work TIMECODE OP TIMECODE [OP TIMECODE]... left to right
                     with no window, print the result time code and exit
  --sum              print the total of the time codes on standard input, one
                     a line; blank lines and lines starting with # are skipped
  --fps RATE         the frame rate, a whole number of frames a second, 1 or
                     more, read as the window reads it (default 30); for
                     29.97 write --fps 30 --ntsc or --fps 30 --drop-frame
  --frames           also print frame counts: with --calc each operand&apos;s, then
                     the result&apos;s after its time code
  --drop-frame       drop-frame time codes, HH:MM:SS;FF, at --fps 30, 60 or 120
                     (29.97, 59.94 or 119.88 frames a second)
  --ntsc             frames last 1001/1000 as long (29.97 for --fps 30): for
                     --real-time and --to-fps; implied by --drop-frame
  --real-time        also print each duration on the wall clock, HH:MM:SS.mmm
  --to-fps RATE      also print the result at another frame rate, keeping its
                     real time, rounded to the nearest frame
  --to-drop-frame    with --to-fps 30, 60 or 120: in drop-frame time codes
  --to-ntsc          with --to-fps: at the NTSC rate, non-drop
%1
A time code is written as the window writes it, HH:MM&apos;SS&quot;FF, or as the
fields paste it: 01:02:03:04, 01;02;03;04, 01.02.03.04 or 01020304; the
frames may follow a &apos;;&apos;. With --drop-frame a label that drop-frame skips
(00:01:00;00) is refused. OP is one of + - x / (* also multiplies). Quote a
time code with &apos; &quot; or ; and a * for the shell. With --calc a two-digit
piece that is not a number is reported on standard error and read as 0, as
in the window.

Each output is a line: with --frames and --calc first each operand&apos;s frame
count; then the result&apos;s time code, with --frames its frame count, with
--real-time its real time; then the same for the result at the --to-fps
rate. With --real-time an operand&apos;s real time follows its frame count.
Messages go to standard error, each line led by &quot;tempirel: &quot;, after the
output written before them.

Exit status: 0 done; 1 the calculation failed (a frame rate that is not an
integer, a division by zero, an integer overflow, a refused drop-frame
label, a line of --sum that is not a time code), the output could not be
written (a full disk, a closed pipe) or, with no option, the window could not
open (no display); 2 the command line was wrong (an unknown option, a rate
below 1, ...).

Examples:
  tempirel --calc 00:01:00:00 + 00:00:30:00
  tempirel --calc &quot;01:02&apos;03\&quot;04&quot; x 00:00:00:02 --fps 25 --frames
  tempirel --calc &apos;01:00:00;00&apos; - &apos;00:10:00;00&apos; + &apos;00:00:01;00&apos; --drop-frame
  cut -f2 tapelog.tsv | tempirel --sum --fps 30 --drop-frame --real-time
  tempirel --calc 01:00:00:00 + 00:00:00:00 --fps 25 \
      --to-fps 30 --to-drop-frame
  tempirel --calc 00:01:30:00 + 00:00:10:00 --editing-form
      prints 00:01:40:00, as a CSV cell or editing software takes it
</translation>
    </message>
    <message>
        <source>  --editing-form     escreve os timecodes como os programas de edição e os
                     arquivos CSV os aceitam, HH:MM:SS:FF (HH:MM:SS;FF em
                     drop-frame)
</source>
        <translation>  --editing-form     write time codes as editing software and CSV files take
                     them, HH:MM:SS:FF (HH:MM:SS;FF in drop-frame)
</translation>
    </message>
    <message>
        <source>não foi possível ler a entrada padrão: %1</source>
        <translation>cannot read standard input: %1</translation>
    </message>
    <message>
        <source>linha %1: mais longa que %2 bytes</source>
        <translation>line %1: longer than %2 bytes</translation>
    </message>
    <message>
        <source>--calc e --sum não podem ser usados juntos</source>
        <translation>--calc and --sum do not go together</translation>
    </message>
    <message>
        <source>&apos;%1&apos; só pode ser usado com --calc ou --sum</source>
        <translation>&apos;%1&apos; goes with --calc or --sum</translation>
    </message>
    <message>
        <source>argumento inesperado &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--to-drop-frame só pode ser usado com --to-fps</source>
        <translation>--to-drop-frame goes with --to-fps</translation>
    </message>
    <message>
        <source>--to-ntsc só pode ser usado com --to-fps</source>
        <translation>--to-ntsc goes with --to-fps</translation>
    </message>
    <message>
        <source>--sum lê seus timecodes da entrada padrão; argumento inesperado &apos;%1&apos;</source>
        <translation>--sum reads its time codes from standard input; unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opção desconhecida &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Valor inesperado depois de &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Falta o valor depois de &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--calc recebe TIMECODE OP TIMECODE [OP TIMECODE]...</source>
        <translation>--calc takes TIMECODE OP TIMECODE [OP TIMECODE]...</translation>
    </message>
    <message>
        <source>%1 recebe %2 30, 60 ou 120 (29,97, 59,94 ou 119,88 frames por segundo), não &apos;%3&apos;</source>
        <translation>%1 takes %2 30, 60 or 120 (29.97, 59.94 or 119.88 frames a second), not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 recebe um número inteiro de frames por segundo, 1 ou mais, não &apos;%2&apos;</source>
        <translation>%1 takes a whole number of frames a second, 1 or more, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 recebe um número inteiro de frames por segundo, de 1 a 2147483647</source>
        <translation>%1 takes a whole number of frames a second, from 1 to 2147483647</translation>
    </message>
    <message>
        <source>%1 recebe um número inteiro de frames por segundo: para %2, escreva %1 %3</source>
        <translation>%1 takes a whole number of frames a second: for %2, write %1 %3</translation>
    </message>
    <message>
        <source>o arquivo foi escrito com %1; somado com %2, como pede a linha de comando</source>
        <translation>the file was written at %1; summed at %2, as the command line says</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; contado como non-drop; com --drop-frame, o ; antes dos frames é lido como drop-frame</source>
        <translation>&apos;%1&apos; counted as non-drop; with --drop-frame, a ; before the frames reads as drop-frame</translation>
    </message>
    <message>
        <source>%1 recebe um número inteiro de frames por segundo: para %2, escreva %1 %3 %4, ou %1 %3 %5 para timecodes drop-frame</source>
        <translation>%1 takes a whole number of frames a second: for %2, write %1 %3 %4, or %1 %3 %5 for drop-frame time codes</translation>
    </message>
    <message>
        <source>%1 recebe um número inteiro de frames por segundo: para %2, escreva %1 %3 %4</source>
        <translation>%1 takes a whole number of frames a second: for %2, write %1 %3 %4</translation>
    </message>
    <message>
        <source>linha %1: &apos;%2&apos;: não é um timecode</source>
        <translation>line %1: &apos;%2&apos;: not a time code</translation>
    </message>
    <message>
        <source>linha %1: &apos;%2&apos;: não é um timecode drop-frame: %3</source>
        <translation>line %1: &apos;%2&apos;: not a drop-frame label: %3</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>não há fontes instaladas, então cada caractere é desenhado como uma caixa; instale os pacotes fonts-dejavu-extra e fonts-liberation.</source>
        <translation>no fonts are installed, so every character is drawn as a box; install the packages fonts-dejavu-extra and fonts-liberation.</translation>
    </message>
    <message>
        <source>falta a fonte do layout, DejaVu Sans Condensed (pacote fonts-dejavu-extra); a janela é desenhada com outra fonte.</source>
        <translation>the layout font DejaVu Sans Condensed is missing (package fonts-dejavu-extra); the window is drawn with another font.</translation>
    </message>
    <message>
        <source>falta a fonte dos timecodes, Liberation Sans Narrow (pacote fonts-liberation); os timecodes são desenhados um pouco menores.</source>
        <translation>the time code font Liberation Sans Narrow is missing (package fonts-liberation); time codes are drawn a little smaller.</translation>
    </message>
</context>
<context>
    <name>NoWindowMessage</name>
    <message>
        <source>DISPLAY não está definida</source>
        <translation>DISPLAY is not set</translation>
    </message>
    <message>
        <source>falta o plugin de plataforma X11 do Qt</source>
        <translation>Qt&apos;s X11 platform plugin is missing</translation>
    </message>
    <message>
        <source>o display X &apos;%1&apos; não pode ser alcançado</source>
        <translation>the X display &apos;%1&apos; cannot be reached</translation>
    </message>
    <message>
        <source>falta o plugin de plataforma Wayland do Qt</source>
        <translation>Qt&apos;s Wayland platform plugin is missing</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY não está definida</source>
        <translation>WAYLAND_DISPLAY is not set</translation>
    </message>
    <message>
        <source>o display Wayland &apos;%1&apos; não pode ser alcançado</source>
        <translation>the Wayland display &apos;%1&apos; cannot be reached</translation>
    </message>
    <message>
        <source>a plataforma &apos;%1&apos; do Qt não pode ser iniciada</source>
        <translation>Qt&apos;s platform &apos;%1&apos; cannot be started</translation>
    </message>
    <message>
        <source>instale o pacote %1</source>
        <translation>install the package %1</translation>
    </message>
    <message>
        <source>instale os pacotes %1</source>
        <translation>install the packages %1</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>verifique se ele está em execução e se este usuário pode usá-lo</source>
        <translation>check that it is running and that this user may use it</translation>
    </message>
    <message>
        <source>verifique se um deles está em execução e se este usuário pode usá-lo</source>
        <translation>check that one of them is running and that this user may use it</translation>
    </message>
    <message>
        <source>inicie-o de uma sessão gráfica, ou defina %1, por exemplo DISPLAY=:0</source>
        <translation>start it from a desktop session, or set %1, for example DISPLAY=:0</translation>
    </message>
    <message>
        <source>inicie-o de uma sessão gráfica, ou defina %1</source>
        <translation>start it from a desktop session, or set %1</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>verifique o nome da plataforma em QT_QPA_PLATFORM ou -platform</source>
        <translation>check the platform&apos;s name in QT_QPA_PLATFORM or -platform</translation>
    </message>
    <message>
        <source>, e </source>
        <translation>, and </translation>
    </message>
    <message>
        <source>não foi possível abrir a janela: %1.</source>
        <translation>cannot open the window: %1.</translation>
    </message>
</context>
<context>
    <name>TPrinc</name>
    <message>
        <source>Tempirel 2.0</source>
        <translation>Tempirel 2.0</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Frames|Total de frames</source>
        <translation>Frames|Total frames</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Clique para visitar o site|Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas</source>
        <translation>Click to visit the web site|Meet Lantorra, software for cataloguing, logging and searching tapes</translation>
    </message>
    <message>
        <source>00:00&apos;00&quot;00</source>
        <translation>00:00&apos;00&quot;00</translation>
    </message>
    <message>
        <source>Você pode copiar e colar o resultado da operação diretamente no Lantorra</source>
        <translation>You can copy and paste the result of the operation straight into Lantorra</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Operação|Escolha uma das operações</source>
        <translation>Operation|Choose one of the operations</translation>
    </message>
    <message>
        <source>Calcular|Calcular o resultado</source>
        <translation>Calculate|Calculate the result</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Frames/s:</source>
        <translation>Frames/s:</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>FPS|Número de frames por segundo (FPS)</source>
        <translation>FPS|Number of frames per second (FPS)</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Calculadora de Frames</source>
        <translation>Frame Calculator</translation>
    </message>
    <message>
        <source>|Feita pela Selvaro Informática (by Juvi)</source>
        <translation>|Made by Selvaro Informática (by Juvi)</translation>
    </message>
    <message>
        <source>Panel1</source>
        <translation>Panel1</translation>
    </message>
    <message>
        <source>Clique para visitar o site|Feita pela Selvaro (by Juvi)</source>
        <translation>Click to visit the web site|Made by Selvaro (by Juvi)</translation>
    </message>
    <message>
        <source>Calcular|Calcular o resultado (Ctrl+ENTER)</source>
        <translation>Calculate|Calculate the result (Ctrl+ENTER)</translation>
    </message>
    <message>
        <source>Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas</source>
        <translation>Meet Lantorra, software for cataloguing, logging and searching tapes</translation>
    </message>
    <message>
        <source>O Tempirel é uma calculadora de tempo, que inclui horas, minutos, segundos e frames para uso em vídeo ou áudio. É um freeware e também um componente do software Lantorra (software de decupagem de fitas, com cadastro de fitas  claqueres, emissão de relatórios, entre outras funcionalidades), com o qual tem total compatibilidade. </source>
        <translation>Tempirel is a time calculator for hours, minutes, seconds and frames, for use in video or audio. It is freeware and also a component of the Lantorra software (tape logging software, with a catalogue of tapes and clapperboards, reports and other features), with which it is fully compatible. </translation>
    </message>
    <message>
        <source>Para disponibilizar o software em seu site, envie-nos um email através de nossa homepage: </source>
        <translation>To offer the software on your web site, send us an email through our home page: </translation>
    </message>
    <message>
        <source>A seqüência &quot;%1&quot; não é um valor inteiro válido. O valor considerado foi zero.</source>
        <translation>The text &quot;%1&quot; is not a valid integer value. Zero was used instead.</translation>
    </message>
    <message>
        <source>Primeiro tempo</source>
        <translation>First time code</translation>
    </message>
    <message>
        <source>Segundo tempo</source>
        <translation>Second time code</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcular o resultado (Ctrl+ENTER)</source>
        <translation>Calculate the result (Ctrl+ENTER)</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Sobre o Tempirel</source>
        <translation>About Tempirel</translation>
    </message>
    <message>
        <source>Banner do Lantorra; clique para visitar o site</source>
        <translation>Lantorra banner; click to visit the web site</translation>
    </message>
    <message>
        <source>Logotipo da Selvaro</source>
        <translation>Selvaro logo</translation>
    </message>
    <message>
        <source>Logotipo da Selvaro; clique para visitar o site</source>
        <translation>Selvaro logo; click to visit the web site</translation>
    </message>
    <message>
        <source>Somar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Subtrair</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Multiplicar</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Dividir</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>:/res/banner.jpg</source>
        <extracomment>The banner picture in this language (drawn by tools/draw-artwork).</extracomment>
        <translation>:/res/banner-en.jpg</translation>
    </message>
    <message>
        <source>Tecla F1</source>
        <translation>Key F1</translation>
    </message>
    <message>
        <source>Número de frames por segundo (FPS); tecla Alt+F</source>
        <translation>Number of frames per second (FPS); key Alt+F</translation>
    </message>
    <message>
        <source>Frames do primeiro tempo: %1</source>
        <translation>First time code frames: %1</translation>
    </message>
    <message>
        <source>Frames do segundo tempo: %1</source>
        <translation>Second time code frames: %1</translation>
    </message>
    <message>
        <source>Frames do resultado: %1</source>
        <translation>Result frames: %1</translation>
    </message>
    <message>
        <source>menos %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>%1 horas</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>1 minuto</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutos</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 segundo</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 frame</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Resultado: %1, %2</source>
        <translation>Result: %1, %2</translation>
    </message>
    <message>
        <source>Drop-frame</source>
        <translation>Drop-frame</translation>
    </message>
    <message>
        <source>Drop-frame|Time codes em drop-frame, a 29,97 (30) ou 59,94 (60) frames/s; tecla Alt+D</source>
        <translation>Drop-frame|Drop-frame time codes, at 29.97 (30) or 59.94 (60) frames/s; key Alt+D</translation>
    </message>
    <message>
        <source>Resultado: %1, %2, drop-frame</source>
        <translation>Result: %1, %2, drop-frame</translation>
    </message>
    <message>
        <source>Contado como non-drop; a caixa Drop-frame lê o ; como drop-frame</source>
        <translation>Counted as non-drop; the Drop-frame box reads the ; as drop-frame</translation>
    </message>
    <message>
        <source>Para 23,976/29,97/59,94 digite 24/30/60 (non-drop) ou marque Drop-frame</source>
        <translation>For 23.976/29.97/59.94 type 24/30/60 (non-drop) or check Drop-frame</translation>
    </message>
    <message>
        <source>Copiar para edição</source>
        <translation>Copy for editing software</translation>
    </message>
    <message>
        <source>Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a %1</source>
        <translation>Drop-frame exists only at 30 (29.97) or 60 (59.94) frames/s, not at %1</translation>
    </message>
    <message>
        <source>O primeiro time code, %1, não é um rótulo drop-frame: %2</source>
        <translation>The first time code, %1, is not a drop-frame label: %2</translation>
    </message>
    <message>
        <source>O segundo time code, %1, não é um rótulo drop-frame: %2</source>
        <translation>The second time code, %1, is not a drop-frame label: %2</translation>
    </message>
    <message>
        <source>um campo é negativo</source>
        <translation>a field is negative</translation>
    </message>
    <message>
        <source>os minutos passam de 59</source>
        <translation>its minutes are above 59</translation>
    </message>
    <message>
        <source>os segundos passam de 59</source>
        <translation>its seconds are above 59</translation>
    </message>
    <message>
        <source>os frames passam de %1</source>
        <translation>its frames are above %1</translation>
    </message>
    <message>
        <source>o drop-frame pula os frames 00 a %1 no início de cada minuto que não é múltiplo de dez</source>
        <translation>drop-frame skips frames 00 to %1 at the start of each minute not a multiple of ten</translation>
    </message>
    <message>
        <source>Fita</source>
        <translation>Tape</translation>
    </message>
    <message>
        <source>Fita|Abrir e fechar a fita de cálculos; tecla Ctrl+H</source>
        <translation>Tape|Open and close the tape of calculations; key Ctrl+H</translation>
    </message>
    <message>
        <source>Cálculos</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Salvar...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Copiar as linhas selecionadas; Ctrl+C</source>
        <translation>Copy the selected rows; Ctrl+C</translation>
    </message>
    <message>
        <source>Salvar os resultados num arquivo de texto; Ctrl+S</source>
        <translation>Save the results to a text file; Ctrl+S</translation>
    </message>
    <message>
        <source>Apagar todas as linhas da fita</source>
        <translation>Delete every row of the tape</translation>
    </message>
    <message>
        <source>Salvar os resultados</source>
        <translation>Save the results</translation>
    </message>
    <message>
        <source>fita.txt</source>
        <translation>tape.txt</translation>
    </message>
    <message>
        <source>Texto (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>%1 frames/s, drop-frame</source>
        <translation>%1 frames/s, drop-frame</translation>
    </message>
    <message>
        <source>%1 frames/s</source>
        <translation>%1 frames/s</translation>
    </message>
    <message>
        <source>%1 frames por segundo, drop-frame</source>
        <translation>%1 frames per second, drop-frame</translation>
    </message>
    <message>
        <source>%1 frames por segundo</source>
        <translation>%1 frames per second</translation>
    </message>
    <message>
        <source>mais</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>menos</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>vezes</source>
        <translation>times</translation>
    </message>
    <message>
        <source>dividido por</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>nenhum cálculo na fita</source>
        <translation>no calculations on the tape</translation>
    </message>
    <message>
        <source>resultados a %1 frames/s não são somados (só a 1 frame/s ou mais)</source>
        <translation>results at %1 frames/s are not added up (only at 1 frame/s or more)</translation>
    </message>
    <message>
        <source>a soma passa do limite de 32 bits</source>
        <translation>the sum goes beyond 32 bits</translation>
    </message>
    <message>
        <source>%1 %2 %3 = %4   (%5 %2 %6 = %7 frames; %8)</source>
        <translation>%1 %2 %3 = %4   (%5 %2 %6 = %7 frames; %8)</translation>
    </message>
    <message>
        <source>%1 %2 %3; %4; %5</source>
        <translation>%1 %2 %3; %4; %5</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Total: %1   (%2 frames; %3)</source>
        <translation>Total: %1   (%2 frames; %3)</translation>
    </message>
    <message>
        <source>Total: %1, %2; %3</source>
        <translation>Total: %1, %2; %3</translation>
    </message>
    <message>
        <source>A fita não foi salva: %1.</source>
        <translation>The tape was not saved: %1.</translation>
    </message>
    <message>
        <source>Não foi possível salvar a fita em %1: %2</source>
        <translation>Could not save the tape to %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3 frames)</source>
        <translation>%1: %2 (%3 frames)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Totais: %1</source>
        <translation>Totals: %1</translation>
    </message>
    <message>
        <source>Salvar os resultados a %1</source>
        <translation>Save the results at %1</translation>
    </message>
    <message>
        <source>fita-%1fps-df.txt</source>
        <translation>tape-%1fps-df.txt</translation>
    </message>
    <message>
        <source>fita-%1fps.txt</source>
        <translation>tape-%1fps.txt</translation>
    </message>
    <message>
        <source>Copiado: 1 linha</source>
        <translation>Copied: 1 row</translation>
    </message>
    <message>
        <source>Copiado: %1 linhas</source>
        <translation>Copied: %1 rows</translation>
    </message>
    <message>
        <source>Copiado: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>Limpar a fita? 1 linha</source>
        <translation>Clear the tape? 1 row</translation>
    </message>
    <message>
        <source>Limpar a fita? %1 linhas</source>
        <translation>Clear the tape? %1 rows</translation>
    </message>
    <message>
        <source>Fita limpa: 1 linha apagada</source>
        <translation>Tape cleared: 1 row deleted</translation>
    </message>
    <message>
        <source>Fita limpa: %1 linhas apagadas</source>
        <translation>Tape cleared: %1 rows deleted</translation>
    </message>
    <message>
        <source>há uma pasta em seu lugar</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>não é um arquivo de fita</source>
        <translation>it is not a tape file</translation>
    </message>
    <message>
        <source>foi escrito por uma versão mais nova do Tempirel</source>
        <translation>it was written by a newer version of Tempirel</translation>
    </message>
    <message>
        <source>a linha %1 não é uma linha da fita</source>
        <translation>line %1 is not a row of the tape</translation>
    </message>
    <message>
        <source>A fita guardada em %1 não pôde ser lida (%2): ela fica como está, e as linhas novas vão para %3</source>
        <translation>The tape kept in %1 could not be read (%2): it is left as it is, and new rows go to %3</translation>
    </message>
    <message>
        <source>A última linha de %1 estava cortada: ela foi guardada em %2</source>
        <translation>The last line of %1 was cut short: it was kept in %2</translation>
    </message>
    <message>
        <source>As linhas da fita não estão sendo guardadas em %1: %2</source>
        <translation>The tape&apos;s rows are not being kept in %1: %2</translation>
    </message>
    <message>
        <source>A fita guardada em %1 não foi apagada: %2</source>
        <translation>The tape kept in %1 was not emptied: %2</translation>
    </message>
</context>
<context>
    <name>WindowProgram</name>
    <message>
        <source>o caminho do próprio programa é desconhecido</source>
        <translation>the program&apos;s own path is unknown</translation>
    </message>
    <message>
        <source>não foi possível iniciar o programa da janela %1: %2.</source>
        <translation>cannot start the window program %1: %2.</translation>
    </message>
</context>
</TS>
