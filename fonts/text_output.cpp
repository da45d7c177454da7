#include "fonts/text_output.h"
q_ui16 limit = 10000;
void out_txt(q_ui16, q_ui16, q_pchr) {}
void out_txt_0d0a(q_ui16, q_ui16, q_pui8) {}
void out_txt_s(q_ui16, q_ui16, q_pui8) {}
void out_txt_nn(q_ui16, q_ui16, q_pui8, q_ui16) {}
void out_txt_n(q_ui16, q_ui16, q_pchr, q_ui16) {}
void out_txt_n_0d0a(q_ui16, q_ui16, q_pui8, q_ui16) {}
void out_txt_n_s(q_ui16, q_ui16, q_pui8, q_ui16) {}
