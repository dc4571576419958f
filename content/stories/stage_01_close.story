[scene story_01]
[music AFTER1]
sera: 傷はふさぎました。もうお行きなさい、オオカミさん。
borg: 群れごと東から逃げてきたんだな。長も必死だったわけだ。
[music TENSION]
: そのとき、白い羽根がひとひら舞いおりた。 / 見上げた空に、翼のある馬と、ひとりの騎士。
stranger: 地上の傭兵。おまえたちが、東へ向かう一団か。
leo smile: て、天馬だ！　本物だ！　あの、握手してください！
stranger: 引き返せ。この先に、おまえたちの得るものはない。
piyo: ピヨ？
stranger sad: ……！　その、ひな……。 / そうか。かえったのか……。
mina: うちの非常食に何か用？
piyo angry: ピヨッ！？
stranger angry: その鳥を、決して空へ近づけるな。次は槍で言う。
[exit stranger]
[music MISSION]
lulu: 行っちゃった。……あの鎧、三百年も前の型だよ。なのに新品。
borg: 来るなと言うからには、東に何かある。
mina smile: ご親切に道を教えてくれたわけね。行きましょ、団長。
