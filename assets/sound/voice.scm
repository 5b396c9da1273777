;; The doctor's voice, and the words that festival would get wrong. Each syllable is ((phones) stress).
(voice_cmu_us_slt_arctic_hts)

(lex.add.entry '("kelvara" nil (((k eh l) 0) ((v aa) 1) ((r ax) 0))))
(lex.add.entry '("saline" nil (((s ey) 1) ((l iy n) 0))))
(lex.add.entry '("sonography" nil (((s ax) 0) ((n aa) 1) ((g r ax) 0) ((f iy) 0))))
